/*
 * Draws the empty writing screen and wipes the full warning, leaving the console in the text
 * colours both times.
 */
#include "core/WritingBox.h"

#include <string>

#include "core/Program.h"

namespace lyra {

void redrawWritingBox(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  c.clearScreen();
  c.setColors(s.lineColor, s.backColor);
  // The frame stands one column outside boxLeft and boxRight, so those columns stay free.
  c.drawBox(w.boxTop, w.boxLeft - 1, w.boxBottom, w.boxRight + 1);
  c.setColors(s.textColor, s.backColor);
}

void hideFullWarning(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  if (!program.editor.fullWarningShown) return;
  c.setColors(7, 0);
  // Blanks exactly as many cells as the warning has characters.
  c.printAt(kFullWarningRow, kFullWarningCol, std::string(std::char_traits<char>::length(kFullWarning), ' '));
  c.setColors(s.textColor, s.backColor);
  program.editor.fullWarningShown = false;
}

}  // namespace lyra
