/*
 * Runs the printer option screens on scripted keys and checks the settings they leave and the text
 * they draw. A harness holds settings and console: keys are typed into it first, then runScreen
 * plays them to the screen function and tells how it ended. Where the keys run out, the screen
 * stays as drawn, so its text can be read by row, column and length. Table cases build a new
 * harness each, so no setting carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/PrinterSettings.h"
#include "support/ProgramHarness.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::runScreen;
using test::ScreenEnd;

TEST(PrintStyleScreen, AcceptedAnswers) {
  struct Case {
    const char* answer;
    const char* style;  // "unchanged" keeps the marker the test starts from
    std::string codes;
  };
  const std::vector<Case> cases = {
      {"b", "BOLDFACE", "\x1b" "E"}, {"Bold", "BOLDFACE", "\x1b" "E"},
      {"boldface", "BOLDFACE", "\x1b" "E"}, {"i", "ITALICS", "\x1b" "4"},
      {"italics", "ITALICS", "\x1b" "4"}, {"s", "STANDARD", ""}, {"Standard", "STANDARD", ""},
      {"italic", "unchanged", "?"}, {"BOLD ", "unchanged", "?"}, {" b", "unchanged", "?"},
      {"X", "unchanged", "?"}, {"", "unchanged", "?"},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    // Neither marker is a value the screen stores, so a refused answer shows as both settings
    // untouched. Matching ignores case but takes the answer whole: "italic" and "BOLD " are
    // refused.
    h.settings().printStyle = "unchanged";
    h.settings().printCodes = "?";
    h.console.type(std::string(c.answer) + "\r");
    EXPECT_EQ(runScreen(h, editPrintStyle).end, ScreenEnd::Returned) << c.answer;
    EXPECT_EQ(h.settings().printStyle, c.style) << "'" << c.answer << "'";
    EXPECT_EQ(h.settings().printCodes, c.codes) << "'" << c.answer << "'";
  }
}

TEST(PrintStyleScreen, ShowsTheCurrentStyle) {
  ProgramHarness h;
  runScreen(h, editPrintStyle);
  EXPECT_EQ(h.console.text(14, 7, 53), "Your current printer string instruction is - STANDARD");
  EXPECT_EQ(h.console.text(19, 18, 42), "Enter a new Font style (Type S, B or I) - ");
}

TEST(LeftMarginScreen, BoundAndRounding) {
  struct Case {
    const char* answer;
    int margin;
  };
  // At the starting width of 50 the limit is 80 - 50 = 30, judged before rounding: 30.4 is refused
  // although it would round to 30, while 29.5 passes and is stored as 30. Negative margins are
  // accepted, and text that is no number counts as 0.
  for (const Case& c : {Case{"30", 30}, Case{"30.4", 5}, Case{"31", 5}, Case{"29.5", 30},
                        Case{"-3", -3}, Case{"", 5}, Case{"abc", 0}}) {
    ProgramHarness h;
    h.console.type(std::string(c.answer) + "\r");
    EXPECT_EQ(runScreen(h, editLeftMargin).end, ScreenEnd::Returned) << c.answer;
    EXPECT_EQ(h.settings().leftMargin, c.margin) << "'" << c.answer << "'";
  }
}

TEST(LeftMarginScreen, ShowsEqualSpacingAndMaximumForTheWidth) {
  struct Case {
    int width;
    const char* equal;
    const char* widest;
  };
  // For width 51 the widest margin is 80 - 51 = 29, and half of it, 14.5, is shown as 14.
  for (const Case& c : {Case{50, " 15 ", " 30 "}, Case{51, " 14 ", " 29 "}}) {
    ProgramHarness h;
    h.settings().screenWidth = c.width;
    runScreen(h, editLeftMargin);
    EXPECT_EQ(h.console.text(10, 11, 62),
              std::string("Left margin for equal spacing on 8 1/2 inch wide paper   =") + c.equal);
    EXPECT_EQ(h.console.text(11, 11, 62),
              std::string("Maximum left margin to assure all characters are printed =") + c.widest);
  }
}

TEST(LeftMarginScreen, OpeningLowersAMarginTooWide) {
  ProgramHarness h;
  h.settings().screenWidth = 74;
  h.settings().leftMargin = 10;
  runScreen(h, editLeftMargin);  // waits at the prompt
  EXPECT_EQ(h.console.text(8, 11, 43), "Your current screen width is 74 characters.");
  EXPECT_EQ(h.console.text(13, 11, 30), "The current value is 6 spaces.");
  // The lowered margin, 80 - 74 = 6, is stored on opening, before any key; Enter then keeps it.
  EXPECT_EQ(h.settings().leftMargin, 6);
  h.console.type("\r");
  runScreen(h, editLeftMargin);
  EXPECT_EQ(h.settings().leftMargin, 6);
}

TEST(PageLengthScreen, OnlyZeroIsRefused) {
  struct Case {
    const char* answer;
    int length;
  };
  // Here rounding comes before the test for zero: 0.3 becomes 0 and is refused, 0.6 becomes 1 and
  // is stored.
  for (const Case& c : {Case{"0", 60}, Case{"0.3", 60}, Case{"", 60}, Case{"abc", 60},
                        Case{"0.6", 1}, Case{"-5", -5}, Case{"66", 66}}) {
    ProgramHarness h;
    h.console.type(std::string(c.answer) + "\r");
    EXPECT_EQ(runScreen(h, editPageLength).end, ScreenEnd::Returned) << c.answer;
    EXPECT_EQ(h.settings().pageLength, c.length) << "'" << c.answer << "'";
  }
  ProgramHarness h;
  runScreen(h, editPageLength);
  EXPECT_EQ(h.console.text(18, 9, 39), "The current value is 60 lines per page.");
}

TEST(TopBottomMarginsHelp, ExplainsAndWaitsForAKey) {
  ProgramHarness h;
  // No key is scripted, so a screen that did not wait would end as Returned.
  EXPECT_EQ(runScreen(h, showTopBottomMarginsHelp).end, ScreenEnd::ScriptRanOut);
  EXPECT_EQ(h.console.text(3, 20, 35), "TOP and BOTTOM MARGINS for PRINTING");
  EXPECT_EQ(h.console.text(13, 7, 61), "Press F3 at any position on a line to delete the entire line.");
  EXPECT_EQ(h.console.text(22, 28, 25), "Press any key to continue");
  h.console.type("x");
  EXPECT_EQ(runScreen(h, showTopBottomMarginsHelp).end, ScreenEnd::Returned);
}

}  // namespace
}  // namespace lyra
