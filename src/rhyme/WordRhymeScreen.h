#pragma once
// F7: the rhymes of the word at the cursor. The word's vowel sound, rhyme
// type and letter group come from the pronunciation data, and the rhyme
// finder opens on that group's result, where the writer keeps words as
// after F2. A word the data does not know is named on row 21 and the
// finder starts with its first question instead.

#include <string>

#include "state/PoemBuffer.h"

namespace lyra {

struct Program;

void findRhymesOfWordAtCursor(Program& program);

// The word (letters and apostrophes) under the cursor's column, or else
// the nearest one left of it; empty when there is none. `line` is the poem's line,
// `cursorCol` 1-based.
PoemLine wordAtColumn(const PoemLine& line, int cursorCol);

}  // namespace lyra
