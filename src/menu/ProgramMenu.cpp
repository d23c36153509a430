#include "menu/ProgramMenu.h"

#include "core/Program.h"

namespace lyra {

void runProgramMenu(Program&) {}

}  // namespace lyra
