#include "core/ErrorScreens.h"

#include "core/Program.h"

namespace lyra {

void showErrorScreen(Program& program, int kind) {
  Console& c = program.console;
  c.clearScreen();
  c.printAt(1, 1, "***** ERROR *****  Unanticipated error, stops program");
  (void)kind;
}

}  // namespace lyra
