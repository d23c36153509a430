#pragma once
// The layout of the instruction document: the records as the file stores
// them (little-endian), decoded from their bytes, and the unpacking of a
// packed text line. Nothing here touches a file; see DocumentFile.h for the
// reading of a whole document.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lyra {

constexpr int kTrailerSize = 188;
constexpr int kTrailerProbeSize = 32;  // the part of the trailer that is read
constexpr int kDocumentHeaderSize = 68;
constexpr int kPageIndexEntrySize = 10;
constexpr int kJumpRecordSize = 8;
constexpr int kPageHeaderSize = 18;
constexpr int kLinkRecordSize = 8;
constexpr int kLineTableEntrySize = 2;

constexpr std::uint16_t kTrailerMark = 0xFCFB;
constexpr std::uint16_t kFormatMark = 0xFDFC;
constexpr std::int32_t kLowestFormatVersion = 200;

// A packed line never unpacks to more than this many bytes; anything beyond
// is dropped.
constexpr std::size_t kMaxUnpackedLength = 154;

// Jump targets with a meaning of their own.
constexpr int kJumpNextPage = -1;
constexpr int kJumpBack = -2;

struct DocumentHeader {
  std::int32_t formatVersion = 0;
  std::uint16_t formatMark = 0;
  std::int16_t pageCount = 0;
  std::int32_t pageIndexPos = 0;
  std::int32_t jumpTablePos = 0;

  bool isDocument() const {
    return formatMark == kFormatMark && formatVersion >= kLowestFormatVersion;
  }
};

struct PageHeader {
  std::uint8_t frameLeft = 0;
  std::uint8_t frameTop = 0;
  std::uint8_t textCols = 0;
  std::uint8_t textRows = 0;
  std::int16_t frameStyle = 0;  // |style| picks the frame; negative adds a shadow
  std::uint8_t frameAttr = 0;
  std::uint8_t textAttr = 0;
  std::uint8_t linkAttr = 0;
  std::uint8_t selectedLinkAttr = 0;
  std::uint8_t pageLines = 0;
  std::uint8_t pageLinks = 0;
  std::uint8_t defaultLink = 0;
  std::uint8_t overlay = 0;  // 0 put back the screen first, 1 draw over it
  std::uint8_t hasNextPage = 0;
  std::uint8_t historyMode = 0;  // 0 record nothing, 1 this page, 2 the page before
};

struct LinkRecord {
  std::int16_t linkLine = 0;
  std::int16_t linkColumn = 0;
  std::int16_t jumpNo = 0;
  std::uint8_t linkLength = 0;  // the highlight covers linkLength + 1 cells
  std::uint8_t hotKey = 0;
  bool operator==(const LinkRecord&) const = default;
};

struct LineTableEntry {
  std::uint8_t storedLength = 0;
  std::uint8_t isPacked = 0;  // 1: packed, anything else: stored as is
};

struct JumpRecord {
  std::int16_t jumpTarget = 0;
};

std::int16_t readInt16(const std::uint8_t* bytes);
std::uint16_t readUint16(const std::uint8_t* bytes);
std::int32_t readInt32(const std::uint8_t* bytes);

DocumentHeader decodeDocumentHeader(const std::array<std::uint8_t, kDocumentHeaderSize>& bytes);
PageHeader decodePageHeader(const std::array<std::uint8_t, kPageHeaderSize>& bytes);
LinkRecord decodeLinkRecord(const std::uint8_t* bytes);          // 8 bytes
LineTableEntry decodeLineTableEntry(const std::uint8_t* bytes);  // 2 bytes
JumpRecord decodeJumpRecord(const std::array<std::uint8_t, kJumpRecordSize>& bytes);

// The header position a trailer names, or 0 when the bytes (the start of
// the file's last 188 bytes) do not begin with the trailer mark.
std::int64_t headerPositionFromTrailer(const std::array<std::uint8_t, kTrailerProbeSize>& bytes);

// Unpacks a packed line. A code cut short at the end of the line or a count
// of 0 ends the unpacking there; what was unpacked before it is kept.
std::string unpackLine(std::string_view stored);

}  // namespace lyra
