/*
 * Reads a word list line by line and adds a word at its end. Adding keeps the text already there
 * as it is, even the lines that reading passes over.
 */
#include "spell/WordList.h"

#include <algorithm>

#include "console/Unicode.h"

namespace lyra::spell {

namespace {

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool isOneWord(std::string_view line) {
  if (line.empty() || line.size() > kLongestListedWord) return false;
  const std::optional<std::u32string> characters = unicode::fromUtf8(line);
  if (!characters) return false;
  return std::all_of(characters->begin(), characters->end(),
                     [](char32_t c) { return c != U' ' && unicode::takesOneCell(c); });
}

}  // namespace

std::vector<std::string> wordsOfList(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    // Without a newline, find gives npos and the rest of the text is the line; the second min
    // below then keeps remove_prefix within the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = trimmed(text.substr(0, end));
    if (isOneWord(line)) words.emplace_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

std::string withWordAdded(std::string_view text, const std::string& word) {
  std::string result(text);
  const std::vector<std::string> words = wordsOfList(text);
  if (std::find(words.begin(), words.end(), word) != words.end()) return result;
  // A last line without its newline would otherwise run into the new word: dusk and dawn would
  // become duskdawn.
  if (!result.empty() && result.back() != '\n') result += '\n';
  result += word;
  result += '\n';
  return result;
}

}  // namespace lyra::spell
