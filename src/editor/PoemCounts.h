#pragma once
// Ctrl-W: the poem's lines, words and syllables, and the same for the
// stanza at the cursor, on row 21 until the next key, which is then
// handled as any key of the writing screen.

namespace lyra {

struct Program;

void showPoemCounts(Program& program);

}  // namespace lyra
