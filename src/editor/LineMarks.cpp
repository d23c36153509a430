/*
 * Turns marking keys into plain movements and fixes where a marking begins. Only the anchor is
 * stored; the other end is the cursor's line, so moving the cursor is enough to stretch the
 * marking.
 */
#include "editor/LineMarks.h"

#include <algorithm>

#include "core/Program.h"

namespace lyra {

std::optional<KeyCode> movementOfMarkingKey(const Program& program, KeyCode key) {
  const bool plainKeysMark = program.editor.markingWithPlainKeys && program.editor.markAnchor > 0;
  switch (key) {
    case kKeyUp:
    case kKeyDown:
    case kKeyPgUp:
    case kKeyPgDn:
      return plainKeysMark ? std::optional<KeyCode>(key) : std::nullopt;
    case kKeyShiftUp: return kKeyUp;
    case kKeyShiftDown: return kKeyDown;
    case kKeyShiftPgUp: return kKeyPgUp;
    case kKeyShiftPgDn: return kKeyPgDn;
    default: return std::nullopt;
  }
}

void startMarking(Program& program) {
  EditorState& e = program.editor;
  if (e.markAnchor > 0) return;
  // The cursor can stand below the last line of the poem; the anchor is held to a line that
  // exists.
  e.markAnchor = std::min(e.currentLine(), program.poem.lineCount);
}

}  // namespace lyra

namespace lyra {

void startMarkingWithPlainKeys(Program& program) {
  startMarking(program);
  program.editor.markingWithPlainKeys = true;
  program.editor.partialRedraw = false;
}

}  // namespace lyra
