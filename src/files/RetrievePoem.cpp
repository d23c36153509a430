#include "files/RetrievePoem.h"

#include "core/Program.h"

namespace lyra {

void retrievePoem(Program&) {}

}  // namespace lyra
