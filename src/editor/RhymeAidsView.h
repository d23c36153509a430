#pragma once

namespace lyra {

struct Program;

// Paints (or blanks, when switched off) the kept rhyme words on row 23 and
// the metric-feet pattern on rows 1 and 2.
void paintRhymeAids(Program& program);

}  // namespace lyra
