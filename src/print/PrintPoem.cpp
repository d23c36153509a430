#include "print/PrintPoem.h"

#include "core/Program.h"

namespace lyra {

void printPoem(Program&) {}

}  // namespace lyra
