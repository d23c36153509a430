#include "files/NewPoem.h"

#include "core/Program.h"
#include "files/AskYesNo.h"
#include "files/PoemFile.h"

namespace lyra {

void newPoem(Program& program) {
  if (!askYesNo(program, "Clear for new poem (Y/N)")) return;
  // No file is written or deleted: the last automatic save stays on disk.
  emptyPoem(program);
  namePoem(program.settings, "WORKFILE");
}

}  // namespace lyra
