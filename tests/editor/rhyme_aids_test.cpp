/*
 * Checks where the rhyme words and the metric-feet pattern land on the 80-column virtual console,
 * and how the answers typed after F5 become that pattern. The RhymeAidsView tests call
 * paintRhymeAids directly on a screen filled with dots, so a cell the paint leaves alone still
 * reads as '.'. The MetricFeet tests send keys through typeFeet and let the program run until the
 * script is spent. The two halves meet in program->aids: the entry box sets feetLine and aidsOn
 * there, and the paint takes its text from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Cp437.h"
#include "editor/RhymeAidsView.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF5 = 0x3F;

void fillScreen(VirtualConsole& console, char ch) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>(ch)), 0x07});
}

TEST(RhymeAidsView, CentresWordsAndFeet) {
  struct Case {
    std::string words;
    std::string feet;
    int wordsCol;
    int feetCol;
  };
  // Each start column is (80 - length) / 2, rounded down: 65 characters start at 7, 76 at 2,
  // "5,5,4" at 37 and 23 characters at 28. A column of 0 marks an empty text, whose rows must keep
  // their dots.
  for (const Case& k : {Case{"You may save this line full of words when reviewing a rhyme list.", "", 7, 0},
                        Case{std::string(76, 'w'), "5,5,4", 2, 37},
                        Case{"ab", "10,10,10,10,10,10,10,10", 39, 28},
                        Case{"", std::string(78, 'f'), 0, 1}}) {
    ProgramHarness h;
    fillScreen(h.console, '.');
    h.program->aids.rhymeWords = k.words;
    h.program->aids.feetLine = k.feet;
    h.program->console.setColors(h.settings().textColor, h.settings().backColor);
    paintRhymeAids(*h.program);
    const VirtualConsole& c = h.console;
    if (k.wordsCol > 0) {
      EXPECT_EQ(c.text(23, k.wordsCol, static_cast<int>(k.words.size())), k.words);
      EXPECT_EQ(c.byteAt(23, k.wordsCol - 1), '.');
      EXPECT_EQ(c.attr(23, k.wordsCol), 0x1F);
    } else {
      EXPECT_EQ(c.rowText(23), std::string(80, '.'));
    }
    if (k.feetCol > 0) {
      EXPECT_EQ(c.text(1, 30, 18), "Metric feet / line");
      EXPECT_EQ(c.text(2, k.feetCol, static_cast<int>(k.feet.size())), k.feet);
    } else {
      // Rows 1 and 2 keep what the header painted there.
      EXPECT_EQ(c.rowText(1), std::string(80, '.'));
      EXPECT_EQ(c.rowText(2), std::string(80, '.'));
    }
  }
}

TEST(RhymeAidsView, OverlongFeetLineStartsAtColumnOneAndIsCut) {
  ProgramHarness h;
  fillScreen(h.console, '.');
  std::string feet;
  for (int i = 0; i < 30; ++i) feet += "5 feet,";  // 210 characters
  h.program->aids.feetLine = feet;
  paintRhymeAids(*h.program);
  EXPECT_EQ(h.console.rowText(2), feet.substr(0, 80));
  EXPECT_EQ(h.console.rowText(3), std::string(80, '.')) << "nothing runs on to the next row";

  // (80 - 79) / 2 rounds down to 0, which must still become column 1. The row is not cleared
  // between the two paints: column 80 keeps the 80th character of the first pattern, which happens
  // to be 'f' too.
  h.program->aids.feetLine = std::string(79, 'f');
  paintRhymeAids(*h.program);
  EXPECT_EQ(h.console.rowText(2), std::string(79, 'f') + "f");  // still from column 1
}

TEST(RhymeAidsView, SwitchedOffBlanksTheirPlaces) {
  ProgramHarness h;
  fillScreen(h.console, '.');
  h.program->aids.feetLine = "5,5,4";
  h.program->aids.aidsOn = 0;
  // Colours unlike the settings' are put in force first, so the last two checks show that the
  // paint leaves the settings' colours behind it.
  h.program->console.setColors(3, 4);
  paintRhymeAids(*h.program);
  const VirtualConsole& c = h.console;
  // Switched off, the aids blank fixed stretches whatever the texts' lengths: columns 2 to 77
  // here, 30 to 49 on row 1 and 28 to 57 on row 2.
  EXPECT_EQ(c.rowText(23), "." + std::string(76, ' ') + "...");
  EXPECT_EQ(c.rowText(1), std::string(29, '.') + std::string(20, ' ') + std::string(31, '.'));
  EXPECT_EQ(c.rowText(2), std::string(27, '.') + std::string(30, ' ') + std::string(23, '.'));
  EXPECT_EQ(c.attr(23, 2), 0x07);
  EXPECT_EQ(h.program->console.foreground(), h.settings().textColor);
  EXPECT_EQ(h.program->console.background(), h.settings().backColor);
}

// From the start-up screen to F5, then the answers, each ended by Enter;
// runs until the script is used up.
void typeFeet(ProgramHarness& h, const std::vector<std::string>& answers) {
  h.console.key(' ').extended(kF5);
  for (const std::string& answer : answers) h.console.type(answer + "\r");
  h.run();
}

TEST(MetricFeet, AnswersUntilOneEndsTheEntry) {
  struct Case {
    std::vector<std::string> answers;
    std::string feetLine;
  };
  // An answer counts by its leading number but is kept as typed, so "5 feet" stays whole. Nothing,
  // 0, "abc" or 16 ends the entry and is not kept, while 15 and -2 are. The eighth answer ends it
  // without an empty one.
  for (const Case& k : {Case{{"5", "5", "4", ""}, "5,5,4"},
                        Case{{"5", "16"}, "5"},
                        Case{{"99"}, ""},
                        Case{{"3", "0"}, "3"},
                        Case{{"3", "abc"}, "3"},
                        Case{{"-2", "2.5", "5 feet", "15", ""}, "-2,2.5,5 feet,15"},
                        Case{{"4", "4", "4", "4", "4", "4", "4", "4"}, "4,4,4,4,4,4,4,4"}}) {
    ProgramHarness h;
    // The old pattern must go even when the first answer is refused, and the aids come back on
    // however the entry ends.
    h.program->aids.feetLine = "old";
    h.program->aids.aidsOn = 0;
    typeFeet(h, k.answers);
    EXPECT_EQ(h.program->aids.feetLine, k.feetLine) << k.answers.size();
    EXPECT_EQ(h.program->aids.aidsOn, 1);
    // Back on the writing screen, repainted.
    EXPECT_EQ(h.console.text(22, 1, 8), "Alt-Menu") << h.screen();
    EXPECT_EQ(h.console.rowText(18).find("Line number"), std::string::npos) << h.screen();
  }
}

TEST(MetricFeet, WritingScreenShowsThePattern) {
  ProgramHarness h;
  typeFeet(h, {"5", "5", "4", ""});
  EXPECT_EQ(h.console.text(1, 30, 18), "Metric feet / line");
  EXPECT_EQ(h.console.text(2, 36, 7), " 5,5,4 ");
  EXPECT_EQ(h.console.attr(2, 37), 0x1F);
}

TEST(MetricFeet, BoxOverTheWritingScreenWhileOpen) {
  ProgramHarness h;
  typeFeet(h, {"5 feet"});  // the script ends while the second answer is awaited
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.cell(14, 8), (Cell{cp437::toUnicode(201), 0x1C}));
  EXPECT_EQ(c.cell(21, 72), (Cell{cp437::toUnicode(188), 0x1C}));
  EXPECT_EQ(c.byteAt(4, 13), 201) << "the writing box above stays";
  EXPECT_EQ(c.text(15, 10, 59), "Enter the number of metric feet in each line of your stanza");
  EXPECT_EQ(c.text(16, 10, 51), "Press Enter with no value to return to poem writing");
  EXPECT_EQ(c.text(18, 10, 23), "Line number 2 -        ") << "the last answer erased";
  EXPECT_EQ(c.text(20, 10, 31), "Metric feet per line -  5 feet ");
  EXPECT_EQ(c.attr(15, 10), 0x1F);
  EXPECT_EQ(c.cursor().row, 18);
  EXPECT_EQ(c.cursor().col, 27);
}

TEST(MetricFeet, LongAnswersNeverScrollTheScreen) {
  ProgramHarness h;
  const std::string answer = "9" + std::string(200, 'x');
  typeFeet(h, {answer, answer, answer});
  // The writing screen's header is still on row 1: nothing scrolled.
  EXPECT_EQ(h.console.text(1, 1, 13), " Directory = ") << h.screen();
  EXPECT_EQ(h.console.byteAt(14, 8), 201) << h.screen();
  // Only three answers are given, so the box is still waiting for a fourth: the pattern grows with
  // each answer, not when the entry closes.
  EXPECT_EQ(h.program->aids.feetLine, answer + "," + answer + "," + answer);
}

}  // namespace
}  // namespace lyra
