#include "files/StartPoem.h"

#include "core/Program.h"
#include "files/PoemFile.h"
#include "files/RetrievePoem.h"

namespace lyra {

void openStartPoem(Program& program) {
  const StartPoem& wanted = program.start.poem;
  if (wanted.name.empty()) return;
  if (!wanted.ownFileName.empty()) program.files.allowOwnFileName(wanted.ownFileName);
  Settings named;
  named.fileName = wanted.name;
  named.ownFileName = wanted.ownFileName;
  if (program.files.hasEntry(poemFileOf(named))) {
    loadPoem(program, wanted.name, wanted.ownFileName);
    return;
  }
  program.settings.fileName = wanted.name;
  program.settings.ownFileName = wanted.ownFileName;
}

}  // namespace lyra
