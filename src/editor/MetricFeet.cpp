#include "editor/MetricFeet.h"

#include <string>

#include "console/ClippedText.h"
#include "console/OptionPanel.h"
#include "core/Program.h"
#include "core/WritingBox.h"

namespace lyra {

namespace {

constexpr int kMostStanzaLines = 8;
constexpr int kMostFeet = 15;

void drawFeetBox(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  // The box goes over the writing screen; nothing is cleared first.
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(14, 8, 21, 72);
  c.setColors(s.textColor, s.backColor);
  c.printAt(15, 10, "Enter the number of metric feet in each line of your stanza");
  c.printAt(16, 10, "Press Enter with no value to return to poem writing");
}

// One answer, or nothing when the writer ends the entry (no number, 0 or
// more feet than a line can have).
bool readFeetAnswer(Program& program, int lineNumber, std::string& answer) {
  Console& c = program.console;
  c.printAt(18, 10, "Line number" + messageNumber(lineNumber) + "-");
  c.locate(18, 27);
  answer = c.lineInput("", true);
  const double feet = entryValue(answer);
  return feet != 0 && !(feet > kMostFeet);
}

}  // namespace

void enterMetricFeet(Program& program) {
  Console& c = program.console;
  std::string& feetLine = program.aids.feetLine;
  drawFeetBox(program);
  feetLine.clear();
  for (int lineNumber = 1; lineNumber <= kMostStanzaLines; ++lineNumber) {
    std::string answer;
    if (!readFeetAnswer(program, lineNumber, answer)) break;
    c.printAt(18, 27, std::string(6, ' '));
    // Kept as typed: '5 feet' stays those six characters.
    feetLine += (lineNumber == 1 ? "" : ",") + answer;
    c.printAt(20, 10, "Metric feet per line - ");
    // Long answers could make the line run below the screen and scroll it.
    printClipped(c, 20, 34, feetLine, kScreenRows);
  }
  redrawWritingBox(program);
}

}  // namespace lyra
