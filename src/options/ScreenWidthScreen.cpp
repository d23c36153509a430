// The width of the writing box: changeable only before a poem is started.

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/ScreenSettings.h"
#include "options/SettingPrompt.h"
#include "state/EditWindow.h"
#include "state/SettingBounds.h"

namespace lyra {

namespace {

// Lets the writing width change as long as no poem has been started, and otherwise explains on a
// panel of its own how to go about it. editScreenWidth asks poemStarted first and then either
// shows this refusal or prompts for a number. After the prompt, applyWidth brings the left margin,
// the first line and the box columns into step with the stored width, so the width has to be
// stored before it runs.
void showWidthRefusal(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 5, 8, 19, 72);
  c.printAt(7, 11, "The screen width may be changed only prior to starting,");
  c.printAt(8, 11, "or retreiving, a poem.");
  c.printAt(10, 11, "If you have created a poem that is less than your current");
  c.printAt(11, 11, "screen width, or wish to widen your screen width, save your");
  c.printAt(12, 11, "your current poem, clear your screen for a new poem,");
  c.printAt(13, 11, "adjust your screen width to a new setting, and then");
  c.printAt(14, 11, "retreive your poem.  If the poem is wider than your new");
  c.printAt(15, 11, "screen setting the program will automatically set your");
  c.printAt(16, 11, "new screen width to the minimum necessary to show the poem.");
  c.printAt(18, 11, "Press any key to continue");
  c.waitKey();
}

// Whatever the answer: margin and width must still fit a printer line, the
// blank first line may not be wider than the box, and the box follows the
// width.
void applyWidth(Program& program) {
  Settings& s = program.settings;
  // The margin is lowered when it no longer fits beside the new width, and never raised again when
  // the width shrinks.
  if (s.leftMargin > widestLeftMargin(s.screenWidth)) s.leftMargin = widestLeftMargin(s.screenWidth);
  PoemLine firstLine = program.poem.lineAt(1);
  if (static_cast<int>(firstLine.size()) > s.screenWidth) {
    // Cutting loses no text, because this point is reached only while the first line holds nothing
    // but blanks: 70 blanks at a new width of 50 become 50.
    firstLine.resize(static_cast<std::size_t>(s.screenWidth));
    program.poem.setLine(1, firstLine);
  }
  computeBoxColumns(s.screenWidth, program.window);
}

}  // namespace

bool poemStarted(const Program& program) {
  if (program.poem.lineCount > 1) return true;
  // An empty line and a line of blanks both give npos and count as not started; a blank followed
  // by "a" is found at index 1 and counts as started.
  return program.poem.lineAt(1).find_first_not_of(U' ') != PoemLine::npos;
}

void editScreenWidth(Program& program) {
  if (poemStarted(program)) {
    showWidthRefusal(program);
    return;
  }
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 5, 14, 75);
  c.printAt(5, 30, "SCREEN WIDTH");
  c.printAt(7, 15, "The width of the input screen can be 2 to 74 characters.");
  c.printAt(8, 15, valueLine("The current value is", s.screenWidth, "characters."));
  c.printAt(10, 15, "Press ENTER to retain this value or");
  std::optional<double> width = askValue(program, 12, 26, "Enter a new width - ");
  // The bounds are tested on the number as typed, before rounding, so a fraction just above the
  // upper bound is refused even if it would round back to it. The test for a value comes first
  // because an empty optional must not be read.
  if (width && *width >= kNarrowestWriting && *width <= kWidestWriting) s.screenWidth = roundEven(*width);
  applyWidth(program);
}

}  // namespace lyra
