#pragma once
// Ctrl-Z and Ctrl-Y on the writing screen: the last change taken back, or
// the last undone one done again, the cursor put where it was and the
// window scrolled to show it. With nothing to take back, the bell.

namespace lyra {

struct Program;

void undoLastChange(Program& program);
void redoLastUndone(Program& program);

}  // namespace lyra
