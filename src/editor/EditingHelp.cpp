#include "editor/EditingHelp.h"

#include "core/Program.h"

namespace lyra {

void showEditingHelp(Program&) {}

}  // namespace lyra
