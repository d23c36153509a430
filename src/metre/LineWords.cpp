/*
 * Cuts a line into words in one pass. wordsOf gathers runs of the bytes isWordCharacter accepts,
 * and foldedLetter turns each byte into exactly one byte, so a word's folded form is as long as
 * its text.
 */
#include "metre/LineWords.h"

namespace lyra::metre {

namespace {

// A Latin-1 letter with its accent taken off, lower-cased.
char foldedLetter(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (c < 0xC0) return static_cast<char>(c);
  // Indexed from 0xC0: è, 0xE8, is entry 40, 'e'. The '?' places are 0xD7 and 0xF7, which isLetter
  // refuses, so wordsOf passes neither.
  static const char kBase[] = "aaaaaaaceeeeiiiidnooooo?ouuuuyts"  // 0xC0..0xDF
                              "aaaaaaaceeeeiiiidnooooo?ouuuuyty"; // 0xE0..0xFF
  return kBase[c - 0xC0];
}

bool isWordCharacter(unsigned char c) { return isLetter(c) || c == '\''; }

}  // namespace

bool isLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

std::vector<LineWord> wordsOf(std::string_view line) {
  std::vector<LineWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (!isWordCharacter(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && isWordCharacter(static_cast<unsigned char>(line[end]))) ++end;
    LineWord word;
    word.column = static_cast<int>(i);
    word.text = std::string(line.substr(i, end - i));
    for (unsigned char c : word.text) word.folded += foldedLetter(c);
    // Tested on text, since folded has lost the accent; at least one character must stand before
    // the ending.
    const std::size_t n = word.text.size();
    // è is 0xE8 in Latin-1: "belovèd", "blessèd".
    word.soundedEd = n >= 3 && static_cast<unsigned char>(word.text[n - 2]) == 0xE8 &&
                     (word.text[n - 1] == 'd' || word.text[n - 1] == 'D');
    // Moved on before the continue below, or a run of apostrophes would be read forever.
    i = end;
    // A word of apostrophes alone is a quotation mark.
    if (word.folded.find_first_not_of('\'') == std::string::npos) continue;
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace lyra::metre
