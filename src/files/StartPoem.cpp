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
    // The poem opened is where the writer starts: there is nothing before
    // it to undo.
    if (loadPoem(program, wanted.name, wanted.ownFileName)) program.history.clear();
    return;
  }
  program.settings.fileName = wanted.name;
  program.settings.ownFileName = wanted.ownFileName;
}

}  // namespace lyra
