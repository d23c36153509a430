#include "files/NewPoem.h"

#include "core/Program.h"

namespace lyra {

void newPoem(Program&) {}

}  // namespace lyra
