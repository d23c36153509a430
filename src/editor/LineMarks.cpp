#include "editor/LineMarks.h"

#include "core/Program.h"

namespace lyra {

std::optional<KeyCode> movementOfMarkingKey(KeyCode key) {
  switch (key) {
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
  e.markAnchor = std::min(e.currentLine(), program.poem.lineCount);
}

}  // namespace lyra
