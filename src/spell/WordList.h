#pragma once
// The writer's own word list: one word a line, UTF-8. Lines that hold no
// single word (blank, with spaces inside, control characters, no valid
// UTF-8, very long) are passed over, so a damaged file costs only its
// damaged lines.

#include <string>
#include <string_view>
#include <vector>

namespace lyra::spell {

inline constexpr std::size_t kLongestListedWord = 100;  // bytes
inline constexpr std::size_t kLargestWordList = 4 * 1024 * 1024;

std::vector<std::string> wordsOfList(std::string_view text);

// The list's text with `word` added at its end; unchanged when the word is
// already there.
std::string withWordAdded(std::string_view text, const std::string& word);

}  // namespace lyra::spell
