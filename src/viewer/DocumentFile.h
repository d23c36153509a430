#pragma once
// Reads an instruction document piece by piece from any source of bytes:
// the viewer reads it from its open file, tests and fuzzers from memory.
// Every position and count taken from the document is checked against the
// source's size and against the tables it fills, so a damaged or hostile
// document can give nonsense but never a read or write outside them. Parts
// that lie outside the source read as zeros.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/DocumentFormat.h"

namespace lyra {

// Entry 0 of both tables stays zero; a page fills entries 1..255 of the link
// list and 1..256 of the line starts.
constexpr int kLinkListSize = 257;
constexpr int kLineStartsSize = 257;

using LinkList = std::array<LinkRecord, kLinkListSize>;
// Entry i is the 1-based offset of line i in the page text, negated when the
// line is packed; the entry after the last line is the offset just past it,
// and the entries after that are 0. The offsets need 32 bits: a page may
// store up to 255 lines of 255 bytes.
using LineStarts = std::array<std::int32_t, kLineStartsSize>;

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to `count` bytes from absolute position `position` into
  // `destination` and returns how many came; none come from a position
  // outside the source.
  virtual std::size_t readAt(std::int64_t position, std::size_t count, std::uint8_t* destination) = 0;
  // The length of the source, or -1 when it cannot be told.
  virtual std::int64_t size() = 0;
};

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t readAt(std::int64_t position, std::size_t count, std::uint8_t* destination) override;
  std::int64_t size() override { return static_cast<std::int64_t>(bytes_.size()); }

 private:
  std::string_view bytes_;
};

class DocumentFile {
 public:
  explicit DocumentFile(ByteSource& source) : source_(source) {}

  // Where the document header lies: the position a trailer in the last 188
  // bytes names, or 0 when there is no trailer (or the source is shorter).
  std::int64_t headerPosition();
  DocumentHeader readHeader(std::int64_t position);
  DocumentHeader readHeader() { return readHeader(headerPosition()); }

  static std::int64_t pageIndexEntryPosition(const DocumentHeader& header, int page);
  std::int64_t readPagePosition(const DocumentHeader& header, int page);
  PageHeader readPageHeader(std::int64_t pagePosition);

  // Fills links 1..count (count is at most 255 by the format) from the
  // records at `position`.
  void readLinks(std::int64_t position, int count, LinkList& links);
  // Builds the line starts of `lineCount` lines from the line table at
  // `position`.
  void readLineStarts(std::int64_t position, int lineCount, LineStarts& starts);

  // The position of the first link record, the line table and the byte
  // before the page text (the base that line offsets count from).
  static std::int64_t linksPosition(std::int64_t pagePosition);
  static std::int64_t lineTablePosition(std::int64_t pagePosition, const PageHeader& page);
  static std::int64_t textBase(std::int64_t pagePosition, const PageHeader& page);

  // The unpacked text of line `line` (colour changes included); lines
  // outside the table give the empty string.
  std::string readLine(std::int64_t textBase, const LineStarts& starts, int line);

  JumpRecord readJumpRecord(const DocumentHeader& header, int jumpNo);

 private:
  // Reads `count` bytes at `position`; what the source does not hold is 0.
  void readZeroFilled(std::int64_t position, std::size_t count, std::uint8_t* destination);

  ByteSource& source_;
};

}  // namespace lyra
