/*
 * Runs the settings menus against a virtual console and reads the outcome off its screen. A test
 * queues its keys first, since a menu takes them only once it runs, then calls the menu function
 * directly on the harness's program. If the keys run out, the run stops with the menu still on the
 * screen, where its texts and colours can be read. If the keys lead back out, the changed settings
 * and the redrawn writing box are checked instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "options/OptionsMenu.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

using Screen = std::function<void(Program&)>;

// Runs a screen; false when the key script ran out while it waited.
bool runScreen(ProgramHarness& h, const Screen& screen) {
  try {
    screen(*h.program);
    return true;
  } catch (const ProgramStop&) {
    // Only ProgramStop becomes false. An exception of another type leaves this helper and reaches
    // gtest as a test failure.
    return false;
  }
}

// The length of text sets how many cells are read back, so leading and trailing blanks are
// compared too.
struct Text {
  int row;
  int col;
  std::string text;
};

// Uses EXPECT, so one run reports every wrong text of a menu; menu only labels the messages.
void expectTexts(const ProgramHarness& h, const std::vector<Text>& texts, const char* menu) {
  for (const Text& t : texts)
    EXPECT_EQ(h.console.text(t.row, t.col, static_cast<int>(t.text.size())), t.text)
        << menu << " row " << t.row << " col " << t.col << "\n"
        << h.screen();
}

// The frame of the writing box, and nothing of a menu left on the screen.
bool writingBoxShown(const ProgramHarness& h) {
  // 201 and 188 are the double-line corners of code page 437, top left and bottom right. The sides
  // stand one column outside the text area: with boxLeft 9 the left corner is in column 8. The
  // menus draw frames too, so row 7, where each menu has kFirst, must also have lost its
  // "HIGHLIGHTED".
  const EditWindow& w = h.program->window;
  return h.console.byteAt(w.boxTop, w.boxLeft - 1) == 201 &&
         h.console.byteAt(w.boxBottom, w.boxRight + 1) == 188 &&
         h.console.rowText(7).find("HIGHLIGHTED") == std::string::npos;
}

const char* kFirst = "Enter the indicated HIGHLIGHTED key to change an item, or";
const char* kAnyKey = "Press any other key to return to the writing screen.";

TEST(OptionsMenus, TextsColumnsAndCurrentValuesWithTheDefaults) {
  // bottom is the row of the frame's lower right corner, which differs between the menus; the
  // other edges are the same for all four.
  struct Case {
    const char* name;
    Screen menu;
    int bottom;
    std::vector<Text> texts;
  };
  // Numbers are expected with a blank on both sides: the first is the column for a sign, so a
  // width of 50 reads " 50 " from column 50.
  const std::vector<Case> cases = {
      {"options", showOptionsMenu, 18,
       {{5, 30, "OPTIONAL PROGRAM SETTINGS"}, {7, 7, kFirst}, {8, 7, kAnyKey},
        {10, 26, "(S)creen Settingss"}, {11, 26, "(P)rinter Settings"}, {12, 26, "(F)iles Path"},
        {13, 26, "(C)ounter Settings"}}},
      {"screen", showScreenSettingsMenu, 17,
       {{5, 30, "SCREEN SETTINGS OPTIONS"}, {7, 7, kFirst},
        {8, 7, "Press <ENTER> to return to the writing screen."}, {10, 45, "Current Value"},
        {11, 11, "(I)nstructions"}, {12, 11, "(C)olors"}, {12, 40, "As shown on this screen"},
        {13, 11, "(W)idth of poem writing screen"}, {13, 50, " 50 "}, {14, 11, "(T)ab Spaces"},
        {14, 50, " 5 "}, {15, 11, "(B)ell Warning"}, {15, 50, " 7 "}}},
      {"printer", showPrinterSettingsMenu, 18,
       {{5, 30, "PRINTER SETTING OPTIONS"}, {7, 9, kFirst}, {8, 9, kAnyKey},
        {10, 50, "Current value"}, {11, 13, "(S) Style of print"}, {11, 53, "STANDARD"},
        {12, 13, "(L)eft Printing Margin"}, {12, 55, " 5 "},
        {13, 13, "(T)op and Bottom of Page Margins"}, {13, 53, "Enter in poem"},
        {14, 13, "(P)age Length "}, {14, 55, " 60 "}}},
      {"counter", showCounterSettingsMenu, 18,
       {{5, 27, "COUNTER SETTING OPTIONS"}, {7, 7, kFirst}, {8, 7, kAnyKey},
        {10, 50, "Current Value"}, {12, 12, "(A)utomatic poem save counter"}, {12, 54, " 1200 "},
        {13, 12, "(M)aximum Lines Counter"}, {13, 54, " 500 "}}},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    // Has to be an ASSERT: a menu that returned would have drawn the writing screen, and the text
    // checks below would then report nothing useful.
    ASSERT_FALSE(runScreen(h, c.menu)) << c.name;  // stops waiting for the key
    expectTexts(h, c.texts, c.name);
    EXPECT_EQ(h.console.byteAt(4, 5), 201) << c.name;
    EXPECT_EQ(h.console.byteAt(c.bottom, 75), 188) << c.name;
    EXPECT_EQ(h.console.attr(4, 5), attributeOf(12, 1)) << c.name;
  }
}

TEST(OptionsMenus, ItemsInGreyHighlightsBrightColorsHighlightTwoWide) {
  ProgramHarness h;
  // A background other than the frame's usual 1 shows that the menu takes its colours from the
  // settings and not from constants.
  h.settings().backColor = 2;
  runScreen(h, showScreenSettingsMenu);
  const int item = attributeOf(7, 2), bright = attributeOf(15, 2);
  EXPECT_EQ(h.console.attr(11, 11), item);    // "("
  EXPECT_EQ(h.console.attr(11, 12), bright);  // "I"
  EXPECT_EQ(h.console.attr(11, 13), item);    // ")"
  EXPECT_EQ(h.console.attr(12, 12), bright);  // "C"
  EXPECT_EQ(h.console.attr(12, 13), bright);  // ")" of "C)"
  EXPECT_EQ(h.console.attr(12, 14), item);
  // The value " 50 " starts in column 50, so column 51 holds its first digit.
  EXPECT_EQ(h.console.attr(13, 51), attributeOf(15, 2));  // values in the text colour
}

// The values start in the same columns as positive ones, so -3 fills columns 50 and 51 where 7
// would show as a blank and a digit.
TEST(OptionsMenus, NegativeValueTakesTheSignColumn) {
  ProgramHarness h;
  h.settings().bellWarning = -3;
  h.settings().leftMargin = -12;
  runScreen(h, showScreenSettingsMenu);
  EXPECT_EQ(h.console.text(15, 50, 3), "-3 ");
  runScreen(h, showPrinterSettingsMenu);
  EXPECT_EQ(h.console.text(12, 55, 4), "-12 ");
}

TEST(OptionsMenus, LowerCaseLettersLeadThroughTheMenusToTheScreens) {
  struct Case {
    const char* keys;
    std::function<bool(const Settings&)> changed;
  };
  // Each string is a whole walk: in "sw60\r" the s opens the screen settings, w the width screen,
  // and 60 with Enter answers it. The colour screen needs a second Enter to be left. The new
  // values differ from the defaults, so an ignored answer can't pass.
  const std::vector<Case> cases = {
      {"sw60\r", [](const Settings& s) { return s.screenWidth == 60; }},
      {"st12\r", [](const Settings& s) { return s.tabSpaces == 12; }},
      {"sb20\r", [](const Settings& s) { return s.bellWarning == 20; }},
      {"sct4\r\r", [](const Settings& s) { return s.textColor == 4; }},
      {"psbold\r", [](const Settings& s) { return s.printStyle == "BOLDFACE"; }},
      {"pl20\r", [](const Settings& s) { return s.leftMargin == 20; }},
      {"pp66\r", [](const Settings& s) { return s.pageLength == 66; }},
      {"ca99\r", [](const Settings& s) { return s.autoSaveCount == 99; }},
      {"cm300\r", [](const Settings& s) { return s.maxLines == 300; }},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    h.console.type(c.keys);
    // A true result means that no screen was still waiting for a key; scriptDone below adds that
    // none was left over. Together they prove that the walk uses exactly these keys.
    EXPECT_TRUE(runScreen(h, showOptionsMenu)) << c.keys << "\n" << h.screen();
    EXPECT_TRUE(c.changed(h.settings())) << c.keys;
    EXPECT_TRUE(h.console.scriptDone()) << c.keys;
    // The way back draws the writing box.
    EXPECT_TRUE(writingBoxShown(h)) << c.keys;
  }
}

TEST(OptionsMenus, ChosenStyleShowsInThePrinterMenu) {
  ProgramHarness h;
  h.console.type("sB\r");
  runScreen(h, showPrinterSettingsMenu);
  // The literal is split because E is a hexadecimal digit: written as one, "\x1bE" would be read
  // as a single escape.
  EXPECT_EQ(h.settings().printCodes, "\x1b" "E");
  // The script is used up by now, so this second run stops at the menu and leaves the new style on
  // the screen.
  runScreen(h, showPrinterSettingsMenu);
  EXPECT_EQ(h.console.text(11, 53, 8), "BOLDFACE");
}

TEST(OptionsMenus, KeysThatAreNoItemReturnWithNothingChanged) {
  const std::vector<Screen> menus = {showOptionsMenu, showScreenSettingsMenu,
                                     showPrinterSettingsMenu, showCounterSettingsMenu};
  const std::vector<std::function<void(VirtualConsole&)>> keys = {
      [](VirtualConsole& c) { c.keyCode(kKeyF1); },
      [](VirtualConsole& c) { c.keyCode(kKeyUp); },
      [](VirtualConsole& c) { c.keyCode(0x1F00); },  // Alt-S: an extended key, no letter
      [](VirtualConsole& c) { c.altDown().wait(1500); },
      [](VirtualConsole& c) { c.key(kKeyEsc); },
      [](VirtualConsole& c) { c.key('x'); },
  };
  for (std::size_t m = 0; m < menus.size(); ++m) {
    // Each of the 24 pairs gets its own harness, so no key or setting carries over from one to the
    // next.
    for (std::size_t k = 0; k < keys.size(); ++k) {
      ProgramHarness h;
      keys[k](h.console);
      // Must be a copy: a reference would follow the changes and compare the settings with
      // themselves.
      const Settings before = h.settings();
      EXPECT_TRUE(runScreen(h, menus[m])) << "menu " << m << " key " << k;
      const Settings& after = h.settings();
      // One setting from behind each item of the options menu: screen, printer, files path and
      // counters.
      EXPECT_EQ(after.screenWidth, before.screenWidth);
      EXPECT_EQ(after.printStyle, before.printStyle);
      EXPECT_EQ(after.poemDir, before.poemDir);
      EXPECT_EQ(after.maxLines, before.maxLines);
      EXPECT_TRUE(writingBoxShown(h)) << "menu " << m << " key " << k << "\n" << h.screen();
    }
  }
}

TEST(OptionsMenus, InstructionsComeBackToTheScreenMenu) {
  ProgramHarness h;
  h.console.type("i").wait(100).type(" ");   // instructions, any key: the menu again
  h.console.type("I").wait(100).type("x");   // once more
  h.console.type("\r");                      // Enter leaves
  EXPECT_TRUE(runScreen(h, showScreenSettingsMenu)) << h.screen();
  EXPECT_TRUE(h.console.scriptDone());
  EXPECT_TRUE(writingBoxShown(h));

  // With no key left after the instructions, the run must stop inside the screen menu. This shows
  // that the menu is drawn again in full, which the run above can't show because it ends on the
  // writing screen.
  ProgramHarness halfway;
  halfway.console.type("i ");
  EXPECT_FALSE(runScreen(halfway, showScreenSettingsMenu));
  EXPECT_EQ(halfway.console.text(5, 30, 23), "SCREEN SETTINGS OPTIONS") << halfway.screen();
  EXPECT_EQ(halfway.console.text(10, 45, 13), "Current Value");
}

}  // namespace
}  // namespace lyra
