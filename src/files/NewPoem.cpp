#include "files/NewPoem.h"

#include "core/Program.h"
#include "files/AskYesNo.h"
#include "files/PoemFile.h"

namespace lyra {

void newPoem(Program& program) {
  if (!askYesNo(program, "Clear for new poem (Y/N)")) return;
  // No file is written or deleted: the last automatic save stays on disk.
  // Undo brings the poem back, with its name.
  EditStep step = EditHistory::beforeWholePoem(program.poem, program.settings.fileName, cursorPlaceOf(program.editor),
                                               program.settings.ownFileName);
  emptyPoem(program);
  namePoem(program.settings, "WORKFILE");
  program.history.recordWholePoem(std::move(step), program.poem, program.settings.fileName,
                                  cursorPlaceOf(program.editor), program.console.device().millis(),
                                  program.settings.ownFileName);
}

}  // namespace lyra
