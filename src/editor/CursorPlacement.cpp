/*
 * Clamps the wanted place to the poem and the text width, then derives topOffset, windowRow and
 * cursorCol from it.
 */
#include "editor/CursorPlacement.h"

#include <algorithm>

#include "core/Program.h"

namespace lyra {

void moveCursorTo(Program& program, CursorPlace place) {
  EditorState& e = program.editor;
  const int visibleRows = program.window.visibleRows;
  const int line = std::clamp(place.line, 1, std::max(program.poem.lineCount, 1));
  if (line <= e.topOffset) {
    e.topOffset = line - 1;
  } else if (line > e.topOffset + visibleRows) {
    e.topOffset = line - visibleRows;
  }
  e.windowRow = line - e.topOffset;
  e.cursorCol = std::clamp(place.col, 1, program.window.textWidth + 1);
  e.partialRedraw = false;
}

}  // namespace lyra
