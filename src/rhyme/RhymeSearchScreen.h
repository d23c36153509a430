#pragma once

namespace lyra {

struct Program;

// The rhyme finder's second step: reads the rhyme list the writer chose,
// lists its letter groups, shows the group the writer asks for and keeps
// the rhyme words the writer then types. Leaves a cleared screen.
void searchRhymeList(Program& program);

}  // namespace lyra
