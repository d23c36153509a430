#pragma once
#include <string>

namespace lyra {

struct Program;

// A status of kOpenShared on entry opens the document read-only, shared.
constexpr int kOpenShared = -99;

// The instruction document viewer, in the document's own colours or in the
// four attributes given (frame, text, link, selected link). `status` is in
// and out: on entry it chooses the open mode; on return it holds the reason
// for ending when that is not 0. File failures come back here, not raised.
void showDocument(Program& program, const std::string& path, int startPage, int& status);
void showDocumentWithColors(Program& program, const std::string& path, int startPage, int& status,
                            int atCursor, int frameAttr, int textAttr, int linkAttr,
                            int selectedAttr);

}  // namespace lyra
