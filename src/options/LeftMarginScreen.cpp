// The left printing margin: never more than what keeps margin and writing
// width inside the 80-column printer line.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PrinterSettings.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

void editLeftMargin(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 4, 22, 76);
  const int widest = widestLeftMargin(s.screenWidth);
  c.printAt(6, 22, "LEFT MARGIN SETTING FOR PRINTING");
  c.printAt(8, 11, valueLine("Your current screen width is", s.screenWidth, "characters."));
  c.printAt(10, 11, valueLine("Left margin for equal spacing on 8 1/2 inch wide paper   =",
                              widest / 2, ""));
  c.printAt(11, 11, valueLine("Maximum left margin to assure all characters are printed =",
                              widest, ""));
  // Lowered as soon as the screen shows, whatever the answer.
  if (s.leftMargin > widest) s.leftMargin = widest;
  c.printAt(13, 11, valueLine("The current value is", s.leftMargin, "spaces."));
  c.printAt(15, 11, "(You should only change this just before printing to be");
  c.printAt(16, 11, "sure that you have the proper margin for the current poem.)");
  c.printAt(18, 11, "Press ENTER to retain the current value, or");
  // No lower bound: a negative margin is stored (and stops a print job).
  std::optional<double> margin = askValue(program, 20, 25, "Enter a new value - ");
  if (margin && *margin <= widest) s.leftMargin = roundEven(*margin);
  if (s.leftMargin > widest) s.leftMargin = widest;
}

}  // namespace lyra
