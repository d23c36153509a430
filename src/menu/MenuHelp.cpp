#include "menu/MenuHelp.h"

#include "core/Program.h"

namespace lyra {

void showMenuHelp(Program&) {}

}  // namespace lyra
