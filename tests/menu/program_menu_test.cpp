#include <gtest/gtest.h>

#include <string>

#include "console/KeyCodes.h"
#include "state/EditWindow.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr const char* kKeyLine =
    "Alt-Menu, F1-Help, F2-Rhymes, F3-Delete line, F4-Rhyme aids ON/OFF, F5-feet/line";

bool onWritingScreen(const VirtualConsole& c) { return c.rowText(22) == kKeyLine; }

TEST(ProgramMenu, BarTextsAndHighlights) {
  ProgramHarness h;
  h.console.alt();
  h.resume();  // the script ends while the bar waits for its key
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(21, 28, 23), "Press a HIGHLIGHTED key") << h.screen();
  EXPECT_EQ(c.attr(21, 28), 0x0F);
  EXPECT_EQ(c.byteAt(22, 1), 201);
  EXPECT_EQ(c.byteAt(22, 80), 187);
  EXPECT_EQ(c.byteAt(24, 1), 200);
  EXPECT_EQ(c.byteAt(24, 80), 188);
  EXPECT_EQ(c.attr(22, 1), 0x1C);
  EXPECT_EQ(c.text(23, 2, 78),
            "(H)elp (I)nstruction (L)oad (N)ew (S)ave (P)rint (D)eletePoem (O)ptions E(X)it");
  const std::string highlighted = "HILNSPDOX";
  const int columns[] = {3, 10, 24, 31, 37, 44, 52, 65, 76};
  for (int col = 2; col <= 79; ++col) {
    bool isHighlight = false;
    for (int i = 0; i < 9; ++i)
      if (columns[i] == col) {
        isHighlight = true;
        EXPECT_EQ(c.byteAt(23, col), highlighted[i]) << col;
      }
    EXPECT_EQ(c.attr(23, col), isHighlight ? 0x0F : 0x07) << col;
  }
  // The bar waited its second before reading a key.
  EXPECT_EQ(c.now(), 1000);
}

TEST(ProgramMenu, KeysThatRunNothingCloseTheBar) {
  // Keys that are no command letter, Esc, F1 and other extended keys.
  const int keys[] = {'q', '1', ' ', kKeyEsc, kKeyEnter, kKeyF1, kKeyUp, 0x4000 /* F6 */};
  for (int key : keys) {
    ProgramHarness h;
    h.setPoem({"first", "second"});
    h.console.keyCode(kKeyDown).keyCode(kKeyRight).wait(100).alt().keyCode(key);
    h.resume();
    const VirtualConsole& c = h.console;
    EXPECT_TRUE(onWritingScreen(c)) << key << "\n" << h.screen();
    EXPECT_EQ(c.text(6, 16, 6), "second") << key;
    EXPECT_EQ(h.editor().windowRow, 2) << key;
    EXPECT_EQ(h.editor().cursorCol, 2) << key;
    EXPECT_EQ(c.text(2, 28, 20), std::string(20, ' ')) << key;  // no editing help
    EXPECT_TRUE(c.sounds().empty()) << key;
  }
}

// F10 opens the bar where Alt alone cannot be seen; in the bar it is an
// extended key like any other and chooses nothing.
TEST(ProgramMenu, F10OpensTheBar) {
  ProgramHarness h;
  h.console.keyCode(kKeyF10).key('h');
  h.resume();
  EXPECT_EQ(h.console.text(3, 22, 33), "PROGRAM MENU INSTRUCTIONS SUMMARY") << h.screen();

  ProgramHarness twice;
  twice.setPoem({"first"});
  twice.console.keyCode(kKeyF10).keyCode(kKeyF10).key('x');
  twice.resume();
  EXPECT_TRUE(onWritingScreen(twice.console)) << twice.screen();
  EXPECT_EQ(twice.console.text(5, 16, 6), "xfirst");
  EXPECT_TRUE(twice.console.sounds().empty());
}

TEST(ProgramMenu, AltHeldClosesTheBarAndLosesTheLetter) {
  struct Case {
    const char* name;
    long long holdBeforeLetter;
  };
  for (Case k : {Case{"alt with a letter", 0}, Case{"alt held past the pause", 1500}}) {
    ProgramHarness h;
    // While Alt stays down the bar opens again; Esc closes the last one.
    h.console.altDown().wait(k.holdBeforeLetter).type("x").wait(200).altUp().wait(2000).key(kKeyEsc);
    h.resume();
    // Exit was never asked: the run ended on the writing screen.
    EXPECT_TRUE(onWritingScreen(h.console)) << k.name << "\n" << h.screen();
    EXPECT_EQ(h.console.text(21, 28, 24), std::string(24, ' ')) << k.name;
  }
}

TEST(ProgramMenu, HelpLetterInEitherCase) {
  for (char letter : {'h', 'H'}) {
    ProgramHarness h;
    h.console.alt().key(letter);
    h.resume();
    EXPECT_EQ(h.console.text(3, 22, 33), "PROGRAM MENU INSTRUCTIONS SUMMARY") << letter;
  }
}

TEST(ProgramMenu, ExitQuestionAnsweredNo) {
  for (char letter : {'x', 'X'}) {
    ProgramHarness h;
    h.console.alt().key(letter);
    h.resume();  // stops while the question waits
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(21, 28, 24), "Exit the program? (Y/N) ") << letter;
    EXPECT_EQ(c.attr(21, 28), 0x9B);  // blinking light cyan on blue
    EXPECT_EQ(c.cursor().row, 21);
    EXPECT_EQ(c.cursor().col, 50);

    ProgramHarness no;
    no.setPoem({"stay"});
    no.console.alt().key(letter).key('n');
    EXPECT_EQ(no.resume(), VirtualConsole::kScriptEndStatus);
    EXPECT_TRUE(onWritingScreen(no.console)) << no.screen();
    EXPECT_EQ(no.console.text(5, 16, 4), "stay");
    EXPECT_EQ(no.console.text(21, 28, 25), std::string(25, ' '));
  }
}

TEST(ProgramMenu, ExitQuestionAnsweredYesGoesToExit) {
  ProgramHarness h;
  h.console.alt().type("xy");
  h.resume();
  EXPECT_EQ(h.console.text(13, 22, 29), "Save your current file? (Y/N)") << h.screen();
}

TEST(ProgramMenu, WritingBoxFollowsTheCurrentWidth) {
  ProgramHarness h;
  h.settings().screenWidth = 60;
  computeBoxColumns(h.settings().screenWidth, h.program->window);
  h.console.alt().key(kKeyEsc);
  h.resume();
  EXPECT_EQ(h.console.byteAt(4, 8), 201) << h.screen();
  EXPECT_EQ(h.console.byteAt(20, 73), 188);
}

}  // namespace
}  // namespace lyra
