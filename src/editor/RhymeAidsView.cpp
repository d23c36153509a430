#include "editor/RhymeAidsView.h"
#include "console/Cp437.h"
#include "console/Unicode.h"

#include <string>
#include <string_view>

#include "console/ClippedText.h"
#include "core/Program.h"

namespace lyra {

namespace {

// Centred on the row; a text too long to be centred (over 78 characters)
// starts at column 1 and is cut at column 80.
void printCentred(Console& console, int row, std::u32string_view text) {
  int col = (kScreenCols - static_cast<int>(text.size())) / 2;
  if (col < 1) col = 1;
  printClipped(console, row, col, text, row);
}

void showAids(Program& program) {
  Console& c = program.console;
  const RhymeAids& aids = program.aids;
  if (!aids.rhymeWords.empty()) printCentred(c, 23, unicode::fromUtf8OrCp437(aids.rhymeWords));
  if (!aids.feetLine.empty()) {
    c.printAt(1, 30, "Metric feet / line");
    printCentred(c, 2, cp437::decode(aids.feetLine));
  }
}

void blankAids(Program& program) {
  Console& c = program.console;
  c.setColors(7, 0);
  c.printAt(23, 2, std::string(76, ' '));
  c.printAt(1, 30, std::string(20, ' '));
  c.printAt(2, 28, std::string(30, ' '));
  c.setColors(program.settings.textColor, program.settings.backColor);
}

}  // namespace

void paintRhymeAids(Program& program) {
  if (program.aids.aidsOn == 1)
    showAids(program);
  else
    blankAids(program);
}

}  // namespace lyra
