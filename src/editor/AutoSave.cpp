#include "editor/AutoSave.h"

#include "core/Program.h"

namespace lyra {

void countTypedCharacter(Program& program) { ++program.typedCount; }

}  // namespace lyra
