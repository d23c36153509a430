// The instructions of the screen settings menu.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/ScreenSettings.h"
#include "options/SettingPrompt.h"

namespace lyra {

// Fills one panel with fixed instructions and waits for a key; no setting is changed here. The
// screen width is the one figure taken from the live settings. The other numbers are part of the
// text, so a change to a bound or a default elsewhere has to be made here by hand.
void showScreenSettingsHelp(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 1, 2, 24, 79);
  c.printAt(3, 27, "SCREEN SETTINGS OPTIONS");
  c.printAt(5, 4, "SCREEN COLORS   (Change Text, Background or Box Line colors)");
  c.printAt(7, 4, "SCREEN WIDTH    (Width of word processing box)");
  c.printAt(9, 4, "Most poems do not need a full 80 character line length, and look better if");
  c.printAt(10, 4, "centered on the page. You create your poem in a box centered on the screen.");
  // The number brings its own blanks, so neither text piece has one next to it: a width of 50 ends
  // the line with "(Currently 50 )".
  c.printAt(11, 4,
            valueLine("The width of this box is variable, from 2 to 74 characters. (Currently",
                      program.settings.screenWidth, ")"));
  c.printAt(12, 4, "Any screen width adjustments must be made before you start or load a poem.");
  c.printAt(13, 4, "If you load an existing poem that is wider than the then current screen");
  c.printAt(14, 4, "width, the program forces a minimum width to accomodate it.");
  c.printAt(16, 4, "TAB KEY SPACING  (Default=5, Min=2, Max=15)");
  c.printAt(18, 4, "BELL WARNING     (Rings at approach to end of line, Default=7)");
  c.printAt(19, 4, "(The program is a single line word processor and does not word wrap.");
  c.printAt(20, 4, " You must press <ENTER> at the end of each line.)");
  c.printAt(22, 15, "Press any key to return to the Screen Settings Menu");
  // Holds the panel on the screen; without the wait the function would return at once and the
  // caller could draw over it.
  c.waitKey();
}

}  // namespace lyra
