#include "menu/ExitProgram.h"

#include "core/Program.h"

namespace lyra {

void exitProgram(Program&) { throw ProgramStop{0}; }

}  // namespace lyra
