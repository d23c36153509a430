/*
 * Plays scripted keys to the screen option functions and checks the settings, the drawn text and,
 * for the width, the edit window and the poem as well. Keys must be typed before runScreen, which
 * reports whether the screen returned, failed or ran out of keys; in the last case it stays as
 * drawn for reading. takeField is tried on its own, and a colour test then shows the same refusal
 * of two fields on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Console.h"
#include "options/FieldPrompt.h"
#include "options/ScreenSettings.h"
#include "support/ProgramHarness.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::runScreen;
using test::ScreenEnd;

TEST(FieldPrompt, TakesOneField) {
  struct Case {
    const char* line;
    std::optional<std::string> field;
  };
  // Blanks around the field are dropped and quotes protect a comma; a quote left open runs to the
  // end of the line. A comma outside quotes, or text after a closing quote, gives no value at all:
  // "3," already counts as two fields.
  for (const Case& c : {Case{"", ""}, Case{"  9  ", "9"}, Case{"\"1,2\"", "1,2"},
                        Case{"  \"open", "open"}, Case{"1,2", std::nullopt},
                        Case{"3,", std::nullopt}, Case{"\"4\" x", std::nullopt}}) {
    EXPECT_EQ(takeField(c.line), c.field) << "'" << c.line << "'";
  }
}

struct ColorCase {
  const char* keys;  // the letter, the answer and the key that leaves
  int text, back, line;
};

TEST(ColorsScreen, AnswersSetOrKeepTheColour) {
  // The colours start at 15, 1 and 12. The range 0 to 15 is judged after rounding: -0.4 becomes 0
  // and is stored, while -0.7 becomes -1 and 15.5 becomes 16, so both are ignored. Enter alone at
  // the number stores 0 instead of keeping the colour. After "B1,2" the question is asked again
  // and 3 is taken.
  const std::vector<ColorCase> cases = {
      {"t\r\r", 0, 1, 12},      {"T7\r\r", 7, 1, 12},     {"b\r\r", 15, 0, 12},
      {"b9\r\r", 15, 9, 12},    {"l2\r\r", 15, 1, 2},     {"t15.5\r\r", 15, 1, 12},
      {"t16\r\r", 15, 1, 12},   {"t-0.7\r\r", 15, 1, 12}, {"t-0.4\r\r", 0, 1, 12},
      {"B1,2\r3\r\r", 15, 3, 12}, {"t4\rb6\rL0\r\x1b", 4, 6, 0}, {"\r", 15, 1, 12},
      {"x", 15, 1, 12},
  };
  for (const ColorCase& c : cases) {
    ProgramHarness h;
    h.console.type(c.keys);
    EXPECT_EQ(runScreen(h, editColors).end, ScreenEnd::Returned) << c.keys << "\n" << h.screen();
    EXPECT_EQ(h.settings().textColor, c.text) << c.keys;
    EXPECT_EQ(h.settings().backColor, c.back) << c.keys;
    EXPECT_EQ(h.settings().lineColor, c.line) << c.keys;
  }
}

TEST(ColorsScreen, RedrawsInTheNewColoursAndShowsTheTable) {
  ProgramHarness h;
  h.console.type("b9\r");  // stays on the redrawn screen
  runScreen(h, editColors);
  EXPECT_EQ(h.console.text(5, 31, 13), "SCREEN COLORS");
  EXPECT_EQ(h.console.text(13, 9, 64), " 1   Blue      5   Magenta   9   Light blue    13  Light magenta");
  // The attribute has room for backgrounds 0 to 7, so 9 shows as 9 - 8 = 1, though the stored
  // setting stays 9.
  EXPECT_EQ(h.console.attr(5, 31), attributeOf(15, 1));  // background 9 shows as blue
  EXPECT_EQ(h.console.attr(4, 3), attributeOf(12, 1));
}

TEST(ColorsScreen, FunctionKeyLeaves) {
  ProgramHarness h;
  h.console.keyCode(kKeyF1);
  EXPECT_EQ(runScreen(h, editColors).end, ScreenEnd::Returned);
  EXPECT_EQ(h.settings().textColor, 15);
}

TEST(ColorsScreen, TwoFieldsAreRedoneFromStart) {
  ProgramHarness h;
  h.console.type("b1,2\r");
  runScreen(h, editColors);  // waits at the second question
  const std::string prompt = "Enter the code number for the background color desired - ? ";
  // The three extra columns hold the refused "1,2"; the question is then repeated below the
  // message, and the background stays 1 meanwhile.
  EXPECT_EQ(h.console.text(20, 7, static_cast<int>(prompt.size()) + 3), prompt + "1,2");
  EXPECT_EQ(h.console.text(21, 1, 15), "Redo from start");
  EXPECT_EQ(h.console.text(22, 1, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(h.settings().backColor, 1);
}

struct WidthCase {
  const char* name;
  std::vector<std::string> poem;
  const char* answer;
  int width;
  int leftMarginBefore;
  int leftMargin;
};

TEST(ScreenWidthScreen, AnswersAndTheStartedPoem) {
  // The limits 2 and 74 are judged before rounding, so 1.9 and 74.4 are ignored although they
  // would round into range. Halves go to the even number: 2.5 gives 2, 73.5 gives 74. The margin
  // may not exceed 80 less the width, even after a plain Enter: 40 drops to 80 - 50 = 30. A
  // started poem gets a refusal that a key closes, hence the lone blank as its answer.
  const std::vector<WidthCase> cases = {
      {"60 on an empty poem", {}, "60\r", 60, 5, 5},
      {"1.9 ignored", {}, "1.9\r", 50, 5, 5},
      {"74.4 ignored", {}, "74.4\r", 50, 5, 5},
      {"2.5 gives 2", {}, "2.5\r", 2, 5, 5},
      {"73.5 gives 74", {}, "73.5\r", 74, 5, 5},
      {"74 lowers margin 10", {}, "74\r", 74, 10, 6},
      {"Enter still lowers a margin too wide", {}, "\r", 50, 40, 30},
      {"blank first line is not started", {"   "}, "30\r", 30, 5, 5},
      {"a letter starts the poem", {"a"}, " ", 50, 5, 5},
      {"a second line starts the poem", {"", ""}, " ", 50, 5, 5},
  };
  for (const WidthCase& c : cases) {
    ProgramHarness h;
    h.setPoem(c.poem);
    h.settings().leftMargin = c.leftMarginBefore;
    h.console.type(c.answer);
    EXPECT_EQ(runScreen(h, editScreenWidth).end, ScreenEnd::Returned) << c.name;
    EXPECT_EQ(h.settings().screenWidth, c.width) << c.name;
    EXPECT_EQ(h.settings().leftMargin, c.leftMargin) << c.name;
    EXPECT_EQ(h.program->window.textWidth, c.width) << c.name;
  }
}

TEST(ScreenWidthScreen, NewWidthMovesTheBoxAndCutsTheBlankLine) {
  ProgramHarness h;
  h.setPoem({std::string(50, ' ')});
  h.console.type("60\r");
  runScreen(h, editScreenWidth);
  const EditWindow& w = h.program->window;
  // (80 - 60) / 2 = 10 columns stay free left of the text, which fills 11 to 70; the box edges
  // stand two columns outside it.
  EXPECT_EQ(w.boxLeft, 9);
  EXPECT_EQ(w.boxRight, 72);
  EXPECT_EQ(w.textLeft, 11);
  EXPECT_EQ(w.textRight, 70);

  // One blank line does not count as a started poem, so the width can still change; its 50 blanks
  // are cut to 2.
  h.console.type("2\r");
  runScreen(h, editScreenWidth);
  EXPECT_EQ(h.line(1), "  ");
}

TEST(ScreenWidthScreen, ShowsTheRefusalOnceStarted) {
  ProgramHarness h;
  h.setPoem({"x"});
  runScreen(h, editScreenWidth);  // waits for the key
  EXPECT_EQ(h.console.text(7, 11, 55), "The screen width may be changed only prior to starting,");
  EXPECT_EQ(h.console.text(18, 11, 25), "Press any key to continue");
  ProgramHarness fresh;
  runScreen(fresh, editScreenWidth);
  EXPECT_EQ(fresh.console.text(8, 15, 35), "The current value is 50 characters.");
}

TEST(NumberScreens, BoundsAndRounding) {
  struct Case {
    const char* name;
    void (*screen)(Program&);
    const char* answer;
    int Settings::*field;
    int expected;
  };
  // The bell limit of 40 is judged before rounding, so 40.5 is ignored. Negative values are
  // accepted.
  const std::vector<Case> cases = {
      {"tab 20", editTabSpaces, "20\r", &Settings::tabSpaces, 20},
      {"tab 21", editTabSpaces, "21\r", &Settings::tabSpaces, 5},
      {"tab 1", editTabSpaces, "1\r", &Settings::tabSpaces, 5},
      {"tab 15.5", editTabSpaces, "15.5\r", &Settings::tabSpaces, 16},
      {"tab Enter", editTabSpaces, "\r", &Settings::tabSpaces, 5},
      {"bell 40", editBellWarning, "40\r", &Settings::bellWarning, 40},
      {"bell 40.5", editBellWarning, "40.5\r", &Settings::bellWarning, 7},
      {"bell 41", editBellWarning, "41\r", &Settings::bellWarning, 7},
      {"bell -5", editBellWarning, "-5\r", &Settings::bellWarning, -5},
      {"bell 0", editBellWarning, "0\r", &Settings::bellWarning, 0},
      {"bell Enter", editBellWarning, "\r", &Settings::bellWarning, 7},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    h.console.type(c.answer);
    EXPECT_EQ(runScreen(h, c.screen).end, ScreenEnd::Returned) << c.name;
    EXPECT_EQ(h.settings().*c.field, c.expected) << c.name;
  }
}

TEST(NumberScreens, BellBelowTheSixteenBitRangeOverflows) {
  ProgramHarness h;
  // -40000 is under the bell's upper limit and so is not ignored, but it is below -32768, the
  // least 16-bit integer: the screen fails and 7 stays stored.
  h.console.type("-40000\r");
  test::ScreenOutcome outcome = runScreen(h, editBellWarning);
  EXPECT_EQ(outcome.end, ScreenEnd::Failed);
  EXPECT_EQ(outcome.kind, ErrorKind::Overflow);
  EXPECT_EQ(h.settings().bellWarning, 7);
}

TEST(NumberScreens, TextsAtTheirPlaces) {
  ProgramHarness h;
  runScreen(h, editTabSpaces);
  EXPECT_EQ(h.console.text(7, 15, 43), "The TAB can be set for from 2 to 20 spaces.");
  EXPECT_EQ(h.console.text(8, 15, 30), "The current value is 5 spaces.");
  EXPECT_EQ(h.console.text(12, 26, 26), "Enter a new tab setting - ");
  // Both runs draw on the same console, so the tab texts have to be checked before this one.
  runScreen(h, editBellWarning);
  EXPECT_EQ(h.console.text(8, 20, 34), "The current value is 7 characters.");
  EXPECT_EQ(h.console.text(14, 30, 20), "(0 will turn it off)");
  EXPECT_EQ(h.console.text(12, 30, 20), "Enter a new value - ");
}

TEST(ScreenSettingsHelp, ShowsTheCurrentWidthAndWaits) {
  ProgramHarness h;
  h.settings().screenWidth = 50;
  EXPECT_EQ(runScreen(h, showScreenSettingsHelp).end, ScreenEnd::ScriptRanOut);
  EXPECT_EQ(h.console.text(11, 4, 75),
            "The width of this box is variable, from 2 to 74 characters. (Currently 50 )");
  EXPECT_EQ(h.console.text(16, 4, 43), "TAB KEY SPACING  (Default=5, Min=2, Max=15)");
  EXPECT_EQ(h.console.text(22, 15, 51), "Press any key to return to the Screen Settings Menu");
}

}  // namespace
}  // namespace lyra
