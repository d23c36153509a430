#include "console/OptionPanel.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ErrorKind.h"
#include "core/Program.h"

namespace lyra {

void openPanel(Program& program, int top, int left, int bottom, int right) {
  Console& c = program.console;
  c.clearScreen();
  c.setColors(program.settings.lineColor, program.settings.backColor);
  c.drawBox(top, left, bottom, right);
  c.setColors(program.settings.textColor, program.settings.backColor);
}

double entryValue(std::string_view text) {
  std::string compact;
  for (char ch : text)
    if (ch != ' ' && ch != '\t' && ch != '\n') compact.push_back(ch);
  return std::strtod(compact.c_str(), nullptr);
}

int roundEven(double value) {
  double rounded = std::nearbyint(value);
  if (rounded < -32768 || rounded > 32767) throw ProgramError(ErrorKind::Overflow);
  return static_cast<int>(rounded);
}

}  // namespace lyra
