/*
 * Turns the pasted bytes into poem lines in stages: decode, cut at line ends, compose, then expand
 * tabs and drop what does not take one cell. The same PastedText goes through the stages and
 * gathers the counts.
 */
#include "editor/PastedText.h"

#include "console/Unicode.h"

namespace lyra {

namespace {

std::vector<std::u32string> splitAtLineEnds(std::u32string_view text) {
  // Starting with one line means empty input still gives one; "a" followed by a line end gives "a"
  // and an empty line.
  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

PoemLine keptCharacters(std::u32string_view line, int tabSpaces, int column, PastedText& into) {
  // A step of 0 would make the remainder below divide by zero.
  const int step = tabSpaces > 0 ? tabSpaces : 1;
  PoemLine kept;
  for (char32_t c : line) {
    if (c == U'\t') {
      // With step 5 and column 3 this gives 3 blanks, so the next character stands in column 6.
      const int blanks = step - (column - 1) % step;
      kept.append(static_cast<std::size_t>(blanks), U' ');
      column += blanks;
      into.characters += static_cast<std::size_t>(blanks);
    } else if (unicode::takesOneCell(c)) {
      kept.push_back(c);
      ++column;
      ++into.characters;
    } else {
      ++into.leftOut;
    }
  }
  return kept;
}

}  // namespace

PastedText pastedTextOf(std::string_view utf8, int tabSpaces, int firstColumn) {
  PastedText pasted;
  const std::u32string text = unicode::fromUtf8Counting(utf8, pasted.leftOut);
  int column = firstColumn;
  for (const std::u32string& line : splitAtLineEnds(text)) {
    // Composing comes first, so that a letter and its accent can pass the one-cell test as a
    // single character.
    pasted.lines.push_back(keptCharacters(unicode::composed(line), tabSpaces, column, pasted));
    column = 1;
  }
  return pasted;
}

}  // namespace lyra
