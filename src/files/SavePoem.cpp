#include "files/SavePoem.h"

#include "core/Program.h"

namespace lyra {

void savePoem(Program&) {}

}  // namespace lyra
