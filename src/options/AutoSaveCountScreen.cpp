// How many typed characters lie between two automatic saves.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PathAndCounters.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

// Draws the whole panel first and asks last. The hint on row 18 stands below the prompt on row 16,
// so it has to be printed before askValue waits for the answer.
void editAutoSaveCount(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 3, 18, 76);
  c.printAt(5, 20, "AUTOMATIC SAVING OF YOUR CURRENT WORK");
  c.printAt(7, 5, "The program automatically saves your current work to the WORKFILE file");
  c.printAt(8, 5, "after you have entered a fixed number of characters so that you may");
  c.printAt(9, 5, "recover your work in the event of a power failure, etc.");
  c.printAt(11, 5, "The default value is 1200, the approximate number of characters/page.");
  c.printAt(12, 5, valueLine("The current value is", s.autoSaveCount, "."));
  c.printAt(14, 15, "Press ENTER to retain this value or");
  c.printAt(18, 15, "(A very large number will effectively turn it off)");
  // No lower bound: 0 and negative counts are stored.
  std::optional<double> count = askValue(program, 16, 15, "Enter a new value - ");
  // An answer without a value leaves the stored count alone. The upper limit is tested on the
  // typed double, before roundEven makes it an int, and a count above it is dropped here while the
  // old one stays.
  if (count && *count <= kMostAutoSaveCount) s.autoSaveCount = roundEven(*count);
}

}  // namespace lyra
