#pragma once
// Finding text in the poem without regard to case (Unicode case folding,
// so "ÉTÉ" finds "été"), forward or back from a place, once round the poem.

#include <optional>
#include <string>

#include "state/PoemBuffer.h"

namespace lyra {

struct TextMatch {
  int line = 0;
  int col = 0;     // of its first character
  int length = 0;  // in characters (columns) of the line
  bool operator==(const TextMatch&) const = default;
};

// The first match that starts at or after column `col` of `line`, going on
// through the poem's end and from its start back to just before where it
// began.
std::optional<TextMatch> findForward(const PoemBuffer& poem, std::u32string_view text, int line, int col);
// The nearest match that starts before column `col` of `line`, going back
// through the poem's start and from its end.
std::optional<TextMatch> findBackward(const PoemBuffer& poem, std::u32string_view text, int line, int col);

// The first match in one line that starts at column `fromCol` or later and
// before column `beforeCol`.
std::optional<TextMatch> firstMatchInLine(const PoemLine& text, int line, std::u32string_view needle, int fromCol,
                                          int beforeCol);

}  // namespace lyra
