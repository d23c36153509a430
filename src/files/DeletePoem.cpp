#include "files/DeletePoem.h"

#include "core/Program.h"

namespace lyra {

void deletePoem(Program&) {}

}  // namespace lyra
