// Top and bottom margins are blank poem lines; this screen says how.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PrinterSettings.h"

namespace lyra {

// Fills one panel with fixed advice and returns after a key press. The settings are passed on to
// openPanel and otherwise neither read nor changed, since these margins are made of blank lines in
// the poem itself.
void showTopBottomMarginsHelp(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 2, 5, 23, 75);
  c.printAt(3, 20, "TOP and BOTTOM MARGINS for PRINTING");
  c.printAt(4, 7, "Your printer will print from the top of the sheet to the bottom,");
  // The 66 lines are 11 inches at 6 lines to the inch; half an inch off the top and the bottom
  // takes 3 lines each and leaves the 60 named on the page length screen.
  c.printAt(5, 7, "normally 66 lines, less built in margins (see Page Length setting).");
  c.printAt(7, 7, "Most poems appear better with both a top and a bottom margin.");
  c.printAt(9, 7, "To do so, create blank lines on your writing screen for both.");
  c.printAt(11, 7, "Press ENTER at the beginning of a line to create a new line.");
  c.printAt(13, 7, "Press F3 at any position on a line to delete the entire line.");
  c.printAt(15, 7, "The line and page numbers on which your cursor is located");
  c.printAt(16, 7, "are in the upper right corner of the writing screen.  Use them to");
  c.printAt(17, 7, "determine where to add, or remove, blank lines.");
  c.printAt(19, 7, "Remember to add lines as necessary at the bottom of each page as");
  c.printAt(20, 7, "well as for the top of the next page to avoid splitting paragraphs.");
  c.printAt(22, 28, "Press any key to continue");
  // Keeps the text up until it has been read, as nothing else here stops the program.
  c.waitKey();
}

}  // namespace lyra
