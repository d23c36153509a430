// The colours screen: shows itself in the colours as they are and changes
// one of them per round until the writer leaves with another key.


#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/FieldPrompt.h"
#include "options/ScreenSettings.h"
#include "state/SettingBounds.h"

namespace lyra {

namespace {

// The panel is opened from the settings themselves, so drawing it again is what shows a colour
// that has just been changed.
void drawColorsScreen(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 4, 3, 22, 78);
  c.printAt(5, 31, "SCREEN COLORS");
  c.printAt(7, 7, "You may change the color of the Text, of the Background to the text,");
  c.printAt(8, 7, "or of the box Lines.  The current colors are shown by this screen.");
  c.printAt(10, 9, "Code Color    Code Color    Code Color        Code Color");
  c.printAt(12, 9, " 0   Black     4   Red       8   Dark grey     12  Light red");
  c.printAt(13, 9, " 1   Blue      5   Magenta   9   Light blue    13  Light magenta");
  c.printAt(14, 9, " 2   Green     6   Gold      10  Light green   14  Yellow");
  c.printAt(15, 9, " 3   Cyan      7   White     11  Light cyan    15  Bright white");
  c.printAt(17, 7, "Press ENTER to retain these colors OR");
  c.printAt(18, 7, "Enter the letter T, B or L to change the Text, Background or box Lines");
}

// Every answer counts, the empty one too: it reads as 0, black.
void storeColorAnswer(int& color, const std::string& answer) {
  int code = roundEven(entryValue(answer));
  // The color parameter refers straight to a field of the settings, so an accepted code is in
  // force at once. A code outside the range leaves the old colour as it was.
  if (code >= kLowestColor && code <= kHighestColor) color = code;
}

}  // namespace

void editColors(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  for (;;) {
    drawColorsScreen(program);
    char letter = c.waitAnswerKey();
    // ENTER ends the screen like any other unlisted key. There is no cancelling: colours stored in
    // earlier rounds stay.
    if (letter != 'T' && letter != 'B' && letter != 'L') return;
    // Clears the prompt row inside the box: 74 blanks from column 4 end at column 77, one short of
    // the border at 78.
    c.printAt(20, 4, std::string(74, ' '));
    c.locate(20, 7);
    if (letter == 'T') {
      // The text colour takes the typed line whole, while the other two go through fieldInput,
      // which adds "? " to the prompt and asks again when the line holds a stray comma.
      storeColorAnswer(s.textColor,
                       c.lineInput("Enter the code number for the text color desired - ", false));
    } else if (letter == 'B') {
      storeColorAnswer(s.backColor,
                       fieldInput(c, "Enter the code number for the background color desired - "));
    } else {
      storeColorAnswer(s.lineColor,
                       fieldInput(c, "Enter the code number for the box lines color desired - "));
    }
  }
}

}  // namespace lyra
