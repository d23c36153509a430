/*
 * Turns positions in a document into decoded headers, tables and text lines, with one helper
 * reading the bytes and padding what is missing. A caller goes from the header to a page position
 * and then to the page header, whose link and line counts place the link records, the line table
 * and the text. readLineStarts must fill its table before readLine can use it for lengths and
 * packing. The class keeps just the source reference, so positions and headers travel through the
 * caller.
 */
#include "viewer/DocumentFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lyra {

std::size_t MemoryByteSource::readAt(std::int64_t position, std::size_t count,
                                     std::uint8_t* destination) {
  auto length = static_cast<std::int64_t>(bytes_.size());
  // A position equal to the length is outside too, so the difference below is at least 1.
  if (position < 0 || position >= length) return 0;
  std::size_t got = std::min<std::size_t>(count, static_cast<std::size_t>(length - position));
  std::memcpy(destination, bytes_.data() + position, got);
  return got;
}

void DocumentFile::readZeroFilled(std::int64_t position, std::size_t count,
                                  std::uint8_t* destination) {
  // Clearing first allows the count from readAt to be ignored: after a short or empty read the
  // remaining bytes are zeros.
  std::memset(destination, 0, count);
  source_.readAt(position, count, destination);
}

std::int64_t DocumentFile::headerPosition() {
  std::int64_t length = source_.size();
  // A size of -1, meaning unknown, also ends here and gives position 0.
  if (length < kTrailerSize) return 0;
  std::array<std::uint8_t, kTrailerProbeSize> probe{};
  readZeroFilled(length - kTrailerSize, probe.size(), probe.data());
  return headerPositionFromTrailer(probe);
}

DocumentHeader DocumentFile::readHeader(std::int64_t position) {
  std::array<std::uint8_t, kDocumentHeaderSize> bytes{};
  readZeroFilled(position, bytes.size(), bytes.data());
  return decodeDocumentHeader(bytes);
}

// Counted in 64 bits: a page number beyond the 16-bit range of the format
// then points past the file instead of wrapping back into it.
std::int64_t DocumentFile::pageIndexEntryPosition(const DocumentHeader& header, int page) {
  return static_cast<std::int64_t>(header.pageIndexPos) +
         (static_cast<std::int64_t>(page) - 1) * kPageIndexEntrySize;
}

std::int64_t DocumentFile::readPagePosition(const DocumentHeader& header, int page) {
  std::array<std::uint8_t, kPageIndexEntrySize> entry{};
  readZeroFilled(pageIndexEntryPosition(header, page), entry.size(), entry.data());
  return readInt32(entry.data());
}

PageHeader DocumentFile::readPageHeader(std::int64_t pagePosition) {
  std::array<std::uint8_t, kPageHeaderSize> bytes{};
  readZeroFilled(pagePosition, bytes.size(), bytes.data());
  return decodePageHeader(bytes);
}

void DocumentFile::readLinks(std::int64_t position, int count, LinkList& links) {
  // The count drives both the read and the loop, so it is held to 256, the room in the arrays. A
  // negative count reads nothing, and entries past the count keep their old values.
  count = std::clamp(count, 0, kLinkListSize - 1);
  std::array<std::uint8_t, (kLinkListSize - 1) * kLinkRecordSize> bytes{};
  readZeroFilled(position, static_cast<std::size_t>(count) * kLinkRecordSize, bytes.data());
  for (int link = 1; link <= count; ++link)
    links[link] = decodeLinkRecord(&bytes[static_cast<std::size_t>(link - 1) * kLinkRecordSize]);
}

void DocumentFile::readLineStarts(std::int64_t position, int lineCount, LineStarts& starts) {
  lineCount = std::clamp(lineCount, 0, kLineStartsSize - 2);
  std::array<std::uint8_t, (kLineStartsSize - 2) * kLineTableEntrySize> bytes{};
  readZeroFilled(position, static_cast<std::size_t>(lineCount) * kLineTableEntrySize, bytes.data());
  // Stored lengths 10, 5 (packed) and 7 give 1, -11, 16, 23: each start is the previous one plus
  // its length, and the last value marks the end of the text.
  starts.fill(0);
  starts[1] = 1;
  for (int line = 1; line <= lineCount; ++line) {
    LineTableEntry entry = decodeLineTableEntry(&bytes[static_cast<std::size_t>(line - 1) * 2]);
    starts[line + 1] = std::abs(starts[line]) + entry.storedLength;
    // The sign carries the packed flag, so whoever uses an offset must take its absolute value.
    if (entry.isPacked == 1) starts[line] = -starts[line];
  }
}

std::int64_t DocumentFile::linksPosition(std::int64_t pagePosition) {
  return pagePosition + kPageHeaderSize;
}

std::int64_t DocumentFile::lineTablePosition(std::int64_t pagePosition, const PageHeader& page) {
  return linksPosition(pagePosition) + static_cast<std::int64_t>(page.pageLinks) * kLinkRecordSize;
}

std::int64_t DocumentFile::textBase(std::int64_t pagePosition, const PageHeader& page) {
  // Line offsets count from 1, so the base lies one byte early: base plus 1 is the first byte
  // after the line table.
  return lineTablePosition(pagePosition, page) +
         static_cast<std::int64_t>(page.pageLines) * kLineTableEntrySize - 1;
}

std::string DocumentFile::readLine(std::int64_t textBase, const LineStarts& starts, int line) {
  // The end of a line comes from the next entry, so 255 is the last line that can be read.
  if (line < 1 || line + 1 >= kLineStartsSize) return {};
  std::int32_t start = std::abs(starts[line]);
  std::int32_t length = std::abs(starts[line + 1]) - start;
  // For a line past the page's last one the next entry is 0, which makes the length negative.
  if (length <= 0) return {};
  // A line table entry holds at most 255 bytes; more can only come from
  // tables that were not built by readLineStarts.
  length = std::min(length, 255);
  std::array<std::uint8_t, 255> bytes{};
  readZeroFilled(textBase + start, static_cast<std::size_t>(length), bytes.data());
  std::string stored(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
  return starts[line] < 0 ? unpackLine(stored) : stored;
}

JumpRecord DocumentFile::readJumpRecord(const DocumentHeader& header, int jumpNo) {
  std::array<std::uint8_t, kJumpRecordSize> bytes{};
  // Jump numbers count from 1; the widening to 64 bits comes before the multiplication so that it
  // cannot overflow.
  std::int64_t position = static_cast<std::int64_t>(header.jumpTablePos) +
                          (static_cast<std::int64_t>(jumpNo) - 1) * kJumpRecordSize;
  readZeroFilled(position, bytes.size(), bytes.data());
  return decodeJumpRecord(bytes);
}

}  // namespace lyra
