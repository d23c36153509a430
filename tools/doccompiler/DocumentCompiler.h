#pragma once
#include <string>

#include "DocumentSource.h"
#include "LinePacker.h"

namespace lyra::doc {

// Offsets and marks of the binary document.
constexpr std::size_t kHeaderSize = 68;
constexpr std::size_t kPageIndexEntrySize = 10;
constexpr std::size_t kJumpRecordSize = 8;
constexpr std::size_t kPageHeaderSize = 18;
constexpr std::size_t kLinkRecordSize = 8;
constexpr std::size_t kTrailerSize = 188;
constexpr int kFormatVersion = 200;
constexpr int kJumpNextPage = -1;
constexpr int kJumpBack = -2;

struct CompileOptions {
  // When set, the document is written after these bytes and the file ends
  // with the trailer that tells where the document's header is.
  bool afterContent = false;
  Bytes leadingContent;
};

// Compiles a document source into the binary document. Throws SourceError
// (file name and line) for every mistake in the source.
Bytes compileDocument(const std::string& sourceText, const std::string& fileName,
                      const CompileOptions& options = {});

// Writes an already parsed source; page names and numbers are checked here.
Bytes writeDocument(const SourceDocument& source, const CompileOptions& options = {});

// A document that starts at position 0 must not look as if it ended with a
// trailer; a zero byte is added in the rare case that its last 188 bytes
// would begin with the trailer's mark.
void guardAgainstFalseTrailer(Bytes& document);

}  // namespace lyra::doc
