#include "rhyme/RhymeSoundScreen.h"

#include "core/Program.h"

namespace lyra {

void chooseRhymeSound(Program& program) { program.console.clearScreen(); }

}  // namespace lyra
