/*
 * Decodes the fixed-size records of the document format from raw bytes and expands packed text
 * lines. The record decoders pick fields at fixed offsets through the little-endian readers, so
 * they do not depend on the machine's byte order or struct padding. unpackLine stands apart: it
 * walks a stored line code by code until the input ends, a code is incomplete or the length limit
 * is reached.
 */
#include "viewer/DocumentFormat.h"

namespace lyra {

std::uint16_t readUint16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::int16_t readInt16(const std::uint8_t* bytes) {
  // Bytes FF FF read as 65535 and become -1 here.
  return static_cast<std::int16_t>(readUint16(bytes));
}

std::int32_t readInt32(const std::uint8_t* bytes) {
  // Each byte is widened to unsigned before shifting, as a high byte of 0x80 or more would
  // otherwise shift into the sign bit of an int.
  std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) |
                        (static_cast<std::uint32_t>(bytes[1]) << 8) |
                        (static_cast<std::uint32_t>(bytes[2]) << 16) |
                        (static_cast<std::uint32_t>(bytes[3]) << 24);
  return static_cast<std::int32_t>(value);
}

DocumentHeader decodeDocumentHeader(const std::array<std::uint8_t, kDocumentHeaderSize>& bytes) {
  DocumentHeader header;
  header.formatVersion = readInt32(&bytes[44]);
  header.formatMark = readUint16(&bytes[48]);
  header.pageCount = readInt16(&bytes[50]);
  header.pageIndexPos = readInt32(&bytes[58]);
  header.jumpTablePos = readInt32(&bytes[62]);
  return header;
}

PageHeader decodePageHeader(const std::array<std::uint8_t, kPageHeaderSize>& bytes) {
  PageHeader page;
  page.frameLeft = bytes[0];
  page.frameTop = bytes[1];
  page.textCols = bytes[2];
  page.textRows = bytes[3];
  page.frameStyle = readInt16(&bytes[4]);
  page.frameAttr = bytes[6];
  page.textAttr = bytes[7];
  page.linkAttr = bytes[8];
  page.selectedLinkAttr = bytes[9];
  page.pageLines = bytes[10];
  page.pageLinks = bytes[11];
  page.defaultLink = bytes[12];
  page.overlay = bytes[13];
  page.hasNextPage = bytes[14];
  page.historyMode = bytes[15];
  return page;
}

LinkRecord decodeLinkRecord(const std::uint8_t* bytes) {
  LinkRecord link;
  link.linkLine = readInt16(&bytes[0]);
  link.linkColumn = readInt16(&bytes[2]);
  link.jumpNo = readInt16(&bytes[4]);
  link.linkLength = bytes[6];
  link.hotKey = bytes[7];
  return link;
}

LineTableEntry decodeLineTableEntry(const std::uint8_t* bytes) { return {bytes[0], bytes[1]}; }

JumpRecord decodeJumpRecord(const std::array<std::uint8_t, kJumpRecordSize>& bytes) {
  return {readInt16(&bytes[0])};
}

std::int64_t headerPositionFromTrailer(const std::array<std::uint8_t, kTrailerProbeSize>& bytes) {
  // Without the mark the answer is 0, which places the header at the start of the document.
  if (readUint16(&bytes[0]) != kTrailerMark) return 0;
  return readInt32(&bytes[2]);
}

namespace {

// Appends up to `count` copies of `byte`, never past the unpacked limit.
void appendCopies(std::string& out, std::size_t count, char byte) {
  // The subtraction cannot wrap, because unpackLine adds a byte only while out is below the limit.
  std::size_t room = kMaxUnpackedLength - out.size();
  out.append(count < room ? count : room, byte);
}

}  // namespace

std::string unpackLine(std::string_view stored) {
  std::string out;
  std::size_t at = 0;
  // Checked before each code, so a full line stops the walk even when stored bytes remain.
  while (at < stored.size() && out.size() < kMaxUnpackedLength) {
    auto code = static_cast<std::uint8_t>(stored[at]);
    std::size_t left = stored.size() - at - 1;  // bytes after the code
    if (code <= 0x7F) {
      out.push_back(static_cast<char>(code));
      at += 1;
    } else if (code <= 0xFB) {
      // One code stands for a blank and a character: 0xE1 gives a blank and 0x61, "a". If the
      // blank takes the last place, appendCopies adds nothing.
      out.push_back(' ');
      appendCopies(out, 1, static_cast<char>(code - 0x80));
      at += 1;
    } else if (code == 0xFC) {
      if (left < 1) break;
      // The byte after 0xFC is taken as it is, which lets a line hold characters above 0x7F that
      // would otherwise act as codes.
      out.push_back(stored[at + 1]);
      at += 2;
    } else if (code == 0xFD || code == 0xFE) {
      if (left < 2) break;
      auto count = static_cast<std::uint8_t>(stored[at + 1]);
      // A zero count ends the line here, keeping the text unpacked so far.
      if (count == 0) break;
      // The count comes before the character: FD 05 2A gives five asterisks.
      appendCopies(out, count, stored[at + 2]);
      at += 3;
    } else {  // 0xFF n: n blanks
      if (left < 1) break;
      auto count = static_cast<std::uint8_t>(stored[at + 1]);
      if (count == 0) break;
      appendCopies(out, count, ' ');
      at += 2;
    }
  }
  return out;
}

}  // namespace lyra
