// How near the end of the line the warning bell rings.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/ScreenSettings.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

void editBellWarning(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 5, 17, 75);
  c.printAt(6, 25, "END OF LINE BELL RING WARNING");
  c.printAt(8, 20, valueLine("The current value is", s.bellWarning, "characters."));
  c.printAt(10, 20, "Press ENTER to retain this value or");
  c.printAt(14, 30, "(0 will turn it off)");
  // No lower bound: 0 and below switch the bell off.
  std::optional<double> warning = askValue(program, 12, 30, "Enter a new value - ");
  if (warning && *warning <= highestBellWarning(s.screenWidth)) s.bellWarning = roundEven(*warning);
}

}  // namespace lyra
