// A rhyme-list file of any bytes, then a search for a pattern taken from
// its first line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rhyme/RhymeList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> records;
  std::string current;
  for (char c : bytes) {
    if (c == '\n') {
      records.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  // The piece after the last newline is pushed even when it is empty, so records holds at least
  // one entry and front() is valid for an input of no bytes.
  records.push_back(current);
  // The pattern has to be copied out here, because the next line moves records away.
  std::string typed = records.front().substr(0, 12);
  lyra::RhymeList list = lyra::readRhymeList(std::move(records));
  for (const std::string& line : list.listLines)
    if (lyra::isGroupHeader(line)) (void)lyra::groupLabel(line);
  std::vector<std::string> found = lyra::findGroup(list, lyra::searchPattern(typed));
  // A trap ends the process, which the fuzzer reports as a crash along with the input that caused
  // it.
  if (found.size() > lyra::kMaxFoundLines || list.listLines.size() > lyra::kMaxListLines ||
      list.groupLabels.size() > lyra::kMaxGroups)
    __builtin_trap();
  return 0;
}
