#include "core/WritingBox.h"

#include "core/Program.h"

namespace lyra {

void redrawWritingBox(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  c.clearScreen();
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(w.boxTop, w.boxLeft - 1, w.boxBottom, w.boxRight + 1);
  c.setColors(s.textColor, s.backColor);
}

}  // namespace lyra
