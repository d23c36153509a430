/*
 * Splits bytes into records with state that outlives each call to feed, so a chunk may end
 * anywhere, even inside a CR LF.
 */
#include "state/RecordParser.h"

namespace lyra {

void RecordParser::feed(std::string_view bytes) {
  for (char byte : bytes) {
    const bool lineFeedOfPair = afterCarriageReturn_ && byte == '\n';
    afterCarriageReturn_ = false;
    if (lineFeedOfPair) continue;  // the CR of this CR LF already ended the record
    if (byte == '\r') {
      endRecord();
      afterCarriageReturn_ = true;
    } else if (byte == '\n') {
      endRecord();
    } else {
      addByte(byte);
    }
  }
}

void RecordParser::addByte(char byte) {
  inRecord_ = true;
  ++currentLength_;
  if (currentLength_ > limits_.maxRecordLength) {
    // recordCount does not include the current record yet, hence the added 1.
    if (read_.firstOverlongRecord == 0) read_.firstOverlongRecord = read_.recordCount + 1;
    return;
  }
  if (read_.records.size() < limits_.maxRecords) current_.push_back(byte);
}

void RecordParser::endRecord() {
  ++read_.recordCount;
  // Past the limit the record is still counted, which is how complete() notices the loss.
  if (read_.records.size() < limits_.maxRecords) read_.records.push_back(std::move(current_));
  current_.clear();
  currentLength_ = 0;
  inRecord_ = false;
}

RecordRead RecordParser::finish() {
  // An input ending in a line end leaves no open record to add.
  if (inRecord_) endRecord();
  return std::move(read_);
}

}  // namespace lyra
