/*
 * Finds the words in a poem line, checks them against a dictionary and puts replacements in their
 * place. Spans are positions in the line's characters, and wordRunsOf supplies the runs that
 * wordAtOrLeftOf picks from. Most of the care goes to apostrophes, which may belong to a word or
 * merely quote it. A run therefore keeps them, and the later steps decide which ones count.
 */
#include "spell/PoemWords.h"

#include <algorithm>

#include "console/Unicode.h"

namespace lyra::spell {

namespace {

bool isApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }
bool isWordCharacter(char32_t c) { return unicode::isLetter(c) || isApostrophe(c); }

PoemLine withoutTrailingBlanks(const PoemLine& text) {
  const std::size_t end = text.find_last_not_of(U' ');
  return end == PoemLine::npos ? PoemLine() : text.substr(0, end + 1);
}

}  // namespace

// In "rock 'n' roll" the runs are {0, 4}, {5, 3} and {9, 4}. A run of apostrophes alone is
// dropped, so each span returned holds at least one letter.
std::vector<WordSpan> wordRunsOf(const PoemLine& line) {
  std::vector<WordSpan> runs;
  const int size = static_cast<int>(line.size());
  for (int at = 0; at < size;) {
    if (!isWordCharacter(line[static_cast<std::size_t>(at)])) {
      ++at;
      continue;
    }
    const int first = at;
    bool hasLetter = false;
    // The body's at++ moves the loop on; |= evaluates its right side even when hasLetter is
    // already true, so no character is skipped or read twice.
    while (at < size && isWordCharacter(line[static_cast<std::size_t>(at)]))
      hasLetter |= unicode::isLetter(line[static_cast<std::size_t>(at++)]);
    if (hasLetter) runs.push_back({first, at - first});
  }
  return runs;
}

// Runs come from left to right, so the last one starting at or before index wins, even when index
// lies in the blanks after it. Nothing is found when index is left of the first run. In "rock 'n'
// roll" index 8 finds {5, 3}, trimmed to {6, 1}.
std::optional<WordSpan> wordAtOrLeftOf(const PoemLine& line, int index) {
  std::optional<WordSpan> found;
  for (const WordSpan& run : wordRunsOf(line))
    if (run.first <= index) found = run;
  if (!found) return std::nullopt;
  WordSpan word = *found;
  while (word.length > 0 && isApostrophe(line[static_cast<std::size_t>(word.first)])) {
    ++word.first;
    --word.length;
  }
  while (word.length > 0 && isApostrophe(line[static_cast<std::size_t>(word.end() - 1)])) --word.length;
  return word;
}

// The typographic apostrophe becomes the plain one, so both spellings of a word ask the dictionary
// the same question.
std::string dictionaryForm(const PoemLine& line, WordSpan span) {
  PoemLine word = line.substr(static_cast<std::size_t>(span.first), static_cast<std::size_t>(span.length));
  std::replace(word.begin(), word.end(), U'\u2019', U'\'');
  return unicode::toUtf8(word);
}

// Empty when some form of the run is known; otherwise the span without its outer apostrophes. For
// 'Tis the questions are 'Tis, 'tis and Tis, in that order, ending at the first one known.
std::optional<WordSpan> unknownPartOf(const PoemLine& line, WordSpan run,
                                      const std::function<bool(const std::string&)>& knows) {
  // The word without the apostrophes at its ends.
  WordSpan core = run;
  while (core.length > 0 && isApostrophe(line[static_cast<std::size_t>(core.first)])) {
    ++core.first;
    --core.length;
  }
  while (core.length > 0 && isApostrophe(line[static_cast<std::size_t>(core.end() - 1)])) --core.length;
  const bool leading = core.first > run.first;
  const bool trailing = core.end() < run.end();
  // With one apostrophe kept at either end, then at neither.
  std::vector<WordSpan> forms;
  // The spans widen the core by one apostrophe at most on each side, so of several in a row only
  // the innermost is tried.
  if (leading && trailing) forms.push_back({core.first - 1, core.length + 2});
  if (leading) forms.push_back({core.first - 1, core.length + 1});
  if (trailing) forms.push_back({core.first, core.length + 1});
  forms.push_back(core);
  for (const WordSpan& form : forms) {
    if (knows(dictionaryForm(line, form))) return std::nullopt;
    // A dictionary reads a capital first letter as its small one, but not
    // behind an apostrophe: 'Tis at the start of a line is 'tis.
    if (form.first < core.first && unicode::isUpperCase(line[static_cast<std::size_t>(core.first)])) {
      PoemLine lowered = line;
      lowered[static_cast<std::size_t>(core.first)] = unicode::lowerCase(lowered[static_cast<std::size_t>(core.first)]);
      if (knows(dictionaryForm(lowered, form))) return std::nullopt;
    }
  }
  return core;
}

PoemLine inCaseOf(const PoemLine& replacement, const PoemLine& original) {
  int letters = 0, capitals = 0;
  for (char32_t c : original)
    if (unicode::isLetter(c)) {
      ++letters;
      capitals += unicode::isUpperCase(c) ? 1 : 0;
    }
  PoemLine result = replacement;
  // One capital letter is not taken as all capitals: replacing "I" by "we" gives "We", not "WE".
  if (letters >= 2 && capitals == letters) return unicode::upperCased(result);
  const auto firstLetter = std::find_if(original.begin(), original.end(), unicode::isLetter);
  if (firstLetter != original.end() && unicode::isUpperCase(*firstLetter) && !result.empty())
    result[0] = unicode::upperCase(result[0]);
  return result;
}

// A false result leaves the poem untouched: the span lies outside the line, or the new text is
// wider than textWidth.
bool replaceWordInLine(PoemBuffer& poem, int lineNo, WordSpan span, const PoemLine& replacement, int textWidth) {
  const PoemLine line = poem.lineAt(lineNo);
  if (span.first < 0 || span.end() > static_cast<int>(line.size())) return false;
  PoemLine changed = line.substr(0, static_cast<std::size_t>(span.first)) + replacement +
                     line.substr(static_cast<std::size_t>(span.end()));
  // Trailing blanks go before the width is measured. With "the sea" followed by three blanks,
  // "ocean" for "sea" makes nine characters, padded below to the old ten.
  PoemLine text = withoutTrailingBlanks(changed);
  if (static_cast<int>(text.size()) > textWidth) return false;
  // The line keeps its length where it can: blanks make up for a shorter
  // word, and a longer one takes them.
  if (text.size() < line.size()) text.resize(line.size(), U' ');
  poem.setLine(lineNo, std::move(text));
  return true;
}

}  // namespace lyra::spell
