/*
 * Finds text without regard to case by folding both sides and mapping each match back to columns
 * of the real line. matchesIn lists a line's matches from left to right, and the public functions
 * choose among them by column. Forward and backward searches go once round the poem and return to
 * the starting line for the part they skipped at first.
 */
#include "editor/TextSearch.h"

#include <limits>
#include <vector>

#include "console/Unicode.h"

namespace lyra {

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// A line folded for comparison, with the column each folded character
// came from.
struct FoldedLine {
  std::u32string text;
  // As long as text, with 1-based columns. A character in column 5 that folds to two gives 5
  // twice.
  std::vector<int> columns;
};

FoldedLine folded(std::u32string_view line) {
  FoldedLine out;
  out.text.reserve(line.size());
  out.columns.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (char32_t c : unicode::caseFolded(line[i])) {
      out.text.push_back(c);
      out.columns.push_back(static_cast<int>(i) + 1);
    }
  }
  return out;
}

std::u32string foldedText(std::u32string_view text) { return folded(text).text; }

// A match must begin and end on whole characters of the line.
bool onCharacterBounds(const FoldedLine& line, std::size_t at, std::size_t length) {
  // Equal neighbouring columns mean that the match would start inside one character's folding.
  if (at > 0 && line.columns[at - 1] == line.columns[at]) return false;
  const std::size_t end = at + length;
  return end >= line.columns.size() || line.columns[end - 1] != line.columns[end];
}

std::vector<TextMatch> matchesIn(const PoemLine& text, int line, std::u32string_view needle) {
  std::vector<TextMatch> matches;
  const std::u32string wanted = foldedText(needle);
  // find would report an empty text at every position.
  if (wanted.empty()) return matches;
  const FoldedLine haystack = folded(text);
  for (std::size_t at = haystack.text.find(wanted); at != std::u32string::npos;
       at = haystack.text.find(wanted, at + 1)) {
    if (!onCharacterBounds(haystack, at, wanted.size())) continue;
    const int first = haystack.columns[at];
    const int last = haystack.columns[at + wanted.size() - 1];
    // The length counts characters of the line, which can be fewer than the folded ones.
    matches.push_back({line, first, last - first + 1});
  }
  return matches;
}

}  // namespace

// fromCol is included and beforeCol is not, so two searches can share a border without finding a
// match twice.
std::optional<TextMatch> firstMatchInLine(const PoemLine& text, int line, std::u32string_view needle, int fromCol,
                                          int beforeCol) {
  for (const TextMatch& match : matchesIn(text, line, needle))
    if (match.col >= fromCol && match.col < beforeCol) return match;
  return std::nullopt;
}

std::optional<TextMatch> findForward(const PoemBuffer& poem, std::u32string_view text, int line, int col) {
  const int last = poem.lineCount;
  if (line < 1 || line > last) line = 1, col = 1;
  if (auto match = firstMatchInLine(poem.lineAt(line), line, text, col, kNoLimit)) return match;
  for (int k = 1; k < last; ++k) {
    const int at = (line - 1 + k) % last + 1;
    if (auto match = firstMatchInLine(poem.lineAt(at), at, text, 1, kNoLimit)) return match;
  }
  return firstMatchInLine(poem.lineAt(line), line, text, 1, col);
}

// A match starting exactly at col is left to the final pass, so repeated searches move on from the
// match under the cursor.
std::optional<TextMatch> findBackward(const PoemBuffer& poem, std::u32string_view text, int line, int col) {
  const int last = poem.lineCount;
  if (line < 1 || line > last) line = last, col = kNoLimit;
  auto lastBefore = [&](int at, int fromCol, int beforeCol) -> std::optional<TextMatch> {
    std::optional<TextMatch> found;
    // Matches come from left to right, so the last one kept is the nearest before the limit.
    for (const TextMatch& match : matchesIn(poem.lineAt(at), at, text))
      if (match.col >= fromCol && match.col < beforeCol) found = match;
    return found;
  };
  if (auto match = lastBefore(line, 1, col)) return match;
  for (int k = 1; k < last; ++k) {
    const int at = ((line - 1 - k) % last + last) % last + 1;
    if (auto match = lastBefore(at, 1, kNoLimit)) return match;
  }
  return lastBefore(line, col, kNoLimit);
}

}  // namespace lyra
