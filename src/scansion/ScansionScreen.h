#pragma once
// F6: the scansion of the stanza at the cursor. Each line is shown with its
// stress marks above its syllables and bars between its feet, its syllable
// count and metre at the right and its departures from the metre under
// them; the stanza's metre stands in the title. Enter keeps the feet found
// as the stanza's metric feet per line (as F5 would); Esc leaves them.

#include <string>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {

struct Program;

void showScansion(Program& program);

// The numbers of the lines of the stanza at `line`: the lines between
// blank lines around it (a blank line takes the stanza above it, or the
// one below when there is none), at most eight: from the stanza's first
// line, or ending at `line` when it lies further down.
std::vector<int> stanzaLinesAt(const PoemBuffer& poem, int line);

// A poem line as the scansion reads it: one byte a character (a column),
// the letters of the Latin alphabet with their accents as Latin-1, the
// typographic apostrophe as ', anything else a blank. This is the one place
// the poem's characters meet the metre's.
std::string metreTextOf(const PoemLine& poemLine);

}  // namespace lyra
