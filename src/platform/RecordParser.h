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
#include <string>
#include <string_view>
#include <vector>

namespace lyra {

struct RecordLimits {
  std::size_t maxRecords;
  std::size_t maxRecordLength;
};

struct RecordRead {
  std::vector<std::string> records;    // the first records, at most maxRecords
  std::size_t recordCount = 0;         // every record of the file
  std::size_t firstOverlongRecord = 0; // number (from 1) of the first record over the length limit; 0 if none

  // True when the file was read whole: no record dropped, none cut.
  bool complete() const { return firstOverlongRecord == 0 && recordCount == records.size(); }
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
