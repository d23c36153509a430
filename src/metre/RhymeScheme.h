#pragma once
// The rhyme scheme of a stanza: a letter a line end, a, b, c, ... in the
// order the rhymes first appear; a line whose end rhymes with no other of
// the stanza is "x", and one that only nearly rhymes with an earlier line
// takes that line's letter with a "~" after it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "metre/LineEndRhyme.h"

namespace lyra::metre {

// One entry a line: "a", "b~", "x"; empty for a line without a word.
std::vector<std::string> rhymeScheme(const std::vector<std::optional<LineEndRhyme>>& ends);
// The same for `n` line ends known by number: `hasEnd(i)` whether line i
// has a word, `match(i, j)` how line i's end meets line j's (asked only of
// lines that have one), so that a caller can answer from what it kept.
std::vector<std::string> rhymeScheme(std::size_t n, const std::function<bool(std::size_t)>& hasEnd,
                                     const std::function<RhymeMatch(std::size_t, std::size_t)>& match);

}  // namespace lyra::metre
