#pragma once
// The program's run: the start-up screen, then the writing screen, entered
// afresh after every failure. This is the one place failures are caught.

#include "core/Program.h"

namespace lyra {

// Program entry: creates the buffer, shows the start-up screen, applies the
// start values and runs the writing screen, re-entering it after every handled
// failure. Returns the exit status when the run ends.
int runProgram(Program& program);

// Runs the program from the restart point with its state as it stands,
// handling failures as the whole program does (for tests and benchmarks).
int runFromRestartPoint(Program& program);

void showStartupScreen(Program& program);
// Clears the screen, draws the writing box and runs the editor; returns only
// by an exception (a failure, or the end of the program).
void restartScreen(Program& program);

}  // namespace lyra
