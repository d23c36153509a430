#pragma once
// Splits the bytes of a text file into records. A record ends at CR LF, and
// also at a lone LF or a lone CR, so that a file made on a system with other
// line ends still opens line by line; the line end is not part of the record.
// A last record without a line end is kept; zero bytes are no records. Every
// other byte, NUL included, is kept as it is.
//
// The parser keeps at most `maxRecords` records of at most `maxRecordLength`
// bytes each and only counts the rest, so that no file, however large or
// strange, makes memory grow without bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lyra {

struct RecordLimits {
  std::size_t maxRecords;
  std::size_t maxRecordLength;

  // The largest file that can be read within the limits: every record at
  // the longest length, each ended by CR LF. A larger file has more records
  // or a longer one, so it can be judged by its size without reading it.
  std::uint64_t mostBytes() const {
    return static_cast<std::uint64_t>(maxRecords) * (static_cast<std::uint64_t>(maxRecordLength) + 2);
  }
};

struct RecordRead {
  std::vector<std::string> records;    // the first records, at most maxRecords
  std::size_t recordCount = 0;         // every record of the file
  std::size_t firstOverlongRecord = 0; // number (from 1) of the first record over the length limit; 0 if none
  std::uint64_t fileSize = 0;          // bytes of the file
  bool tooLarge = false;               // larger than the limits allow: nothing was read

  static RecordRead tooLargeFile(std::uint64_t size) {
    RecordRead read;
    read.fileSize = size;
    read.tooLarge = true;
    return read;
  }

  // True when the file was read whole: no record dropped, none cut.
  bool complete() const { return !tooLarge && firstOverlongRecord == 0 && recordCount == records.size(); }
};

class RecordParser {
 public:
  explicit RecordParser(RecordLimits limits) : limits_(limits) {}

  void feed(std::string_view bytes);
  // Ends the input and hands over what was read.
  RecordRead finish();

 private:
  void endRecord();
  void addByte(char byte);

  RecordLimits limits_;
  RecordRead read_;
  std::string current_;
  std::size_t currentLength_ = 0;  // bytes of the current record, kept or not
  bool inRecord_ = false;          // bytes seen since the last line end
  bool afterCarriageReturn_ = false;
};

}  // namespace lyra
