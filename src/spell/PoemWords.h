#pragma once
// Words of a poem line as the spelling check and the synonyms see them,
// and the one place where either changes the poem.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra::spell {

// Characters first..first+length-1 of a line (0-based).
struct WordSpan {
  int first = 0;
  int length = 0;
  int end() const { return first + length; }
  bool operator==(const WordSpan&) const = default;
};

// Runs of letters and apostrophes (' or ’) that hold a letter, left to right.
std::vector<WordSpan> wordRunsOf(const PoemLine& line);

// The word under the character at `index`, or else the nearest one left of
// it, without the apostrophes at its ends (as F7 finds the word at the
// cursor); nothing when there is none.
std::optional<WordSpan> wordAtOrLeftOf(const PoemLine& line, int index);

// The run as a dictionary sees it: UTF-8, with ’ as '.
std::string dictionaryForm(const PoemLine& line, WordSpan span);

// Checks one run. Apostrophes inside a word belong to it (o'er); one at
// either end does where the word with it is known ('tis), and is dropped
// otherwise, as quotation marks are. Returns the part that is not known,
// or nothing when the word is.
std::optional<WordSpan> unknownPartOf(const PoemLine& line, WordSpan run,
                                      const std::function<bool(const std::string&)>& knows);

// `replacement` capitalised as `original` is: all capitals (of two letters
// or more) stay all capitals, a capital first letter stays capital
// (Bright: Luminous); otherwise the replacement as it is.
PoemLine inCaseOf(const PoemLine& replacement, const PoemLine& original);

// Replaces the span of line `lineNo` with `replacement`, keeping the rest
// of the line. False, and the line unchanged, when the line's text would
// then be wider than `textWidth`. Every change the spelling check and the
// synonyms make to the poem goes through here.
bool replaceWordInLine(PoemBuffer& poem, int lineNo, WordSpan span, const PoemLine& replacement, int textWidth);

}  // namespace lyra::spell
