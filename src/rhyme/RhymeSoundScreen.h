#pragma once

namespace lyra {

struct Program;

// F2: asks for the rhyme type and the vowel sound, then searches the
// matching rhyme list. Leaves a cleared screen on every way out.
void chooseRhymeSound(Program& program);

}  // namespace lyra
