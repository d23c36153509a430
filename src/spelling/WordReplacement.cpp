/*
 * Replaces a word in one line of the poem and records the change in the undo history.
 */
#include "spelling/WordReplacement.h"

#include <utility>

#include "core/Program.h"

namespace lyra::spell {

bool replaceWord(Program& program, int lineNo, WordSpan span, const PoemLine& replacement) {
  // The old line must be copied before the change. If the replacement fails, this step is dropped
  // and the history stays untouched.
  EditStep step = EditHistory::before(program.poem, lineNo, 1, cursorPlaceOf(program.editor));
  if (!replaceWordInLine(program.poem, lineNo, span, replacement, program.window.textWidth)) return false;
  program.history.record(std::move(step), program.poem, 1, CursorPlace{lineNo, span.first + 1},
                         program.console.device().millis());
  return true;
}

}  // namespace lyra::spell
