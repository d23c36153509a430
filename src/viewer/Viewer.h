#pragma once
#include <string>

namespace lyra {

struct Program;

// The instruction document viewer, in the document's own colours or in the
// four attributes given (frame, text, link, selected link). Returns the
// viewer's status; file failures are reported there, not raised.
int showDocument(Program& program, const std::string& path, int startPage, int status);
int showDocumentWithColors(Program& program, const std::string& path, int startPage, int status,
                           int atCursor, int frameAttr, int textAttr, int linkAttr,
                           int selectedAttr);

}  // namespace lyra
