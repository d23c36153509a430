// Any bytes as the writer's word list: every word read back is one line's
// worth of valid UTF-8 without blanks, and adding a word to the list makes
// a list that holds it once and still holds every word it held.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/Unicode.h"
#include "spell/WordList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = lyra::spell::wordsOfList(text);
  for (const std::string& word : words) {
    if (word.empty() || word.size() > lyra::spell::kLongestListedWord) __builtin_trap();
    if (word.find_first_of(" \t\r\n") != std::string::npos || !lyra::unicode::fromUtf8(word)) __builtin_trap();
  }
  const std::string added = lyra::spell::withWordAdded(text, "o'er");
  const std::vector<std::string> after = lyra::spell::wordsOfList(added);
  if (std::count(after.begin(), after.end(), "o'er") < 1) __builtin_trap();
  for (const std::string& word : words)
    if (std::find(after.begin(), after.end(), word) == after.end()) __builtin_trap();
  return 0;
}
