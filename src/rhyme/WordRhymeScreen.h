#pragma once
// The word's group in the rhyme lists (G on the F7 page): the word's
// vowel sound, rhyme type and letter group come from the pronunciation
// data, and the rhyme finder opens on that group's result, where the
// writer keeps words as after F2. A word the data does not know is named
// on row 21 and the finder starts with its first question instead.

#include <string>

#include "metre/PronunciationData.h"
#include "state/PoemBuffer.h"

namespace lyra {

struct Program;

void findRhymesOfWordAtCursor(Program& program);

// The word at the cursor (wordAtColumn of the cursor's line).
PoemLine wordAtCursor(const Program& program);

// The form under which the data lists `word` (lower case, without
// quotation marks; summer's as summers when only that is listed); empty
// when the data does not know it.
std::string formInData(const metre::PronunciationData& data, const PoemLine& word);

// The word (letters and apostrophes) under the cursor's column, or else
// the nearest one left of it; empty when there is none. `line` is the poem's line,
// `cursorCol` 1-based.
PoemLine wordAtColumn(const PoemLine& line, int cursorCol);

}  // namespace lyra
