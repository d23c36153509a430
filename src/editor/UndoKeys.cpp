/*
 * Steps the poem back or forward through the history, handing over both name settings so that the
 * poem's name can change too; the cursor moves only when a place comes back.
 */
#include "editor/UndoKeys.h"

#include "core/Program.h"
#include "editor/CursorPlacement.h"

namespace lyra {

void undoLastChange(Program& program) {
  if (std::optional<CursorPlace> place = program.history.undo(program.poem, program.settings.fileName, &program.settings.ownFileName))
    moveCursorTo(program, *place);
  else
    program.console.beep();
}

void redoLastUndone(Program& program) {
  if (std::optional<CursorPlace> place = program.history.redo(program.poem, program.settings.fileName, &program.settings.ownFileName))
    moveCursorTo(program, *place);
  else
    program.console.beep();
}

}  // namespace lyra
