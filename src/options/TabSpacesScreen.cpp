// The Tab step of the writing screen.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/ScreenSettings.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

// Shows the current Tab step, asks for a new one and stores it when it lies within the bounds; an
// empty or out-of-range answer changes nothing and gives no message.
void editTabSpaces(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 5, 17, 75);
  c.printAt(5, 30, "TAB SPACES");
  c.printAt(7, 15, "The TAB can be set for from 2 to 20 spaces.");
  c.printAt(8, 15, valueLine("The current value is", s.tabSpaces, "spaces."));
  c.printAt(10, 15, "Press ENTER to retain this value or");
  std::optional<double> spaces = askValue(program, 12, 26, "Enter a new tab setting - ");
  // The range is checked before rounding, so the typed number itself must lie within the bounds.
  if (spaces && *spaces >= kFewestTabSpaces && *spaces <= kMostTabSpaces) s.tabSpaces = roundEven(*spaces);
}

}  // namespace lyra
