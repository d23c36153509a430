#include "options/OptionsMenu.h"

#include "core/Program.h"

namespace lyra {

void showOptionsMenu(Program&) {}

}  // namespace lyra
