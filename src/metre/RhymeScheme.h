#pragma once
// The rhyme scheme of a stanza: a letter a line end, a, b, c, ... in the
// order the rhymes first appear; a line whose end rhymes with no other of
// the stanza is "x", and one that only nearly rhymes with an earlier line
// takes that line's letter with a "~" after it.

#include <optional>
#include <string>
#include <vector>

#include "metre/LineEndRhyme.h"

namespace lyra::metre {

// One entry a line: "a", "b~", "x"; empty for a line without a word.
std::vector<std::string> rhymeScheme(const std::vector<std::optional<LineEndRhyme>>& ends);

}  // namespace lyra::metre
