// Poem lines per printed page.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PrinterSettings.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

// Shows the stored page length inside explanatory text, reads one line and puts the result back
// into the settings. The answer is turned into a number and rounded before it is tested, so an
// answer that rounds to the refused value leaves the setting alone as well.
void editPageLength(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 2, 5, 24, 75);
  c.printAt(3, 22, "LINES PER PAGE SETTING FOR PRINTING");
  c.printAt(5, 9, "The default page length is 60 lines/page when using standard");
  c.printAt(6, 9, "8 1/2 x 11 inch paper, standard 6 lines/inch printing, and 1/2");
  c.printAt(7, 9, "inch top and bottom margins.  Lower values give larger margins.");
  c.printAt(9, 9, "You may wish to use the line indicator to calculate where to");
  c.printAt(10, 9, "insert blank lines to start a paragraph on a new page.");
  c.printAt(12, 9, "Your printer may already be set for top and bottom margins,");
  c.printAt(13, 9, "especially if you use track fed paper and skip perforations.");
  c.printAt(14, 9, "If so, count and set to the lines your printer prints/page.");
  c.printAt(16, 9, "See Top/Bottom Margins for how to obtain Top and Bottom margins.");
  // The old length is read here, before the prompt, so the panel shows what Enter alone will keep.
  c.printAt(18, 9, valueLine("The current value is", s.pageLength, "lines per page."));
  c.printAt(20, 9, "Press ENTER to retain this value or");
  // lineInput prints its prompt at the cursor, so the position has to be set first.
  c.locate(22, 25);
  // Only 0 is refused (Enter alone and no number read as 0); negative
  // lengths are stored and simply never break a page.
  int length = roundEven(entryValue(c.lineInput("Enter a new value - ", false)));
  if (length != kRefusedPageLength) s.pageLength = length;
}

}  // namespace lyra
