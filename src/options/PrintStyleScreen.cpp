// The print style screen.

#include "console/AsciiCase.h"
#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PrinterSettings.h"
#include "options/SettingPrompt.h"
#include "state/PrintStyles.h"

namespace lyra {

// Shows the current printer instruction, reads one line and looks it up among the known styles.
// The answer is put in upper case before the lookup, so that b and B choose the same style. The
// setting changes through applyPrintStyle alone, once a style has been found.
void editPrintStyle(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 5, 21, 75);
  c.printAt(5, 30, "PRINTING STYLE");
  c.printAt(7, 7, "If not changed, your poems will be printed using the printer font");
  c.printAt(8, 7, "instruction last given to, or set on, your printer.  You may change");
  c.printAt(9, 7, "this by entering one of the following standard font types:");
  c.printAt(11, 7, "STANDARD (the default value), BOLDFACE, or ITALICS.");
  c.printAt(12, 7, "(Re-enter the default value of STANDARD if you have problems.)");
  c.printAt(14, 7, "Your current printer string instruction is - " + s.printStyle);
  c.printAt(16, 7, "Press ENTER to retain this instruction OR");
  c.printAt(17, 7, "Enter a new Font style.");
  c.locate(19, 18);
  // The whole answer counts, blanks included: " BOLD" is no style.
  std::string answer = upperCasedAscii(c.lineInput("Enter a new Font style (Type S, B or I) - ", false));
  // findPrintStyle gives a null pointer for an answer it does not know; the settings then stay as
  // they were, without a message.
  if (const PrintStyle* style = findPrintStyle(answer)) applyPrintStyle(s, *style);
}

}  // namespace lyra
