// Whole flows through the keys: a poem typed on the writing screen is saved,
// cleared, brought back, deleted, saved automatically and printed, with the
// real file system under the harness's poem directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::CapturePrinter;
using test::poemLines;
using test::ProgramHarness;
using test::writingScreenShown;

// Every line ends in CR LF, the last one too, and blanks at a line's end are kept.
std::string asRecords(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Only blanks at the end go, so the indent of "  end" is still checked.
std::string trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// No Enter follows the last line, so the poem has three lines and no empty fourth.
void typePoem(VirtualConsole& c) {
  c.type("Roses are red,").key(kKeyEnter).type("violets are blue").key(kKeyEnter).type("  end").wait(100);
}

// One harness runs through all four commands: each resume() goes on from the state the step before
// left, so the blocks depend on their order.
TEST(IntegrationFlows, SaveClearRetrieveDeleteThroughTheKeys) {
  ProgramHarness h;
  h.console.key(' ');  // answers the start-up screen
  typePoem(h.console);
  h.console.alt().type("syy").type("mypoem").key(kKeyEnter);
  h.run();
  const std::vector<std::string> typed = poemLines(h);
  ASSERT_EQ(typed.size(), 3u);
  EXPECT_EQ(trimmed(typed[0]), "Roses are red,");
  EXPECT_EQ(trimmed(typed[1]), "violets are blue");
  EXPECT_EQ(trimmed(typed[2]), "  end");
  EXPECT_EQ(h.settings().fileName, "MYPOEM");
  EXPECT_EQ(h.poemDir.read("MYPOEM.POM"), asRecords(typed));
  EXPECT_TRUE(writingScreenShown(h));

  // New: the poem goes, the file stays.
  h.console.alt().type("ny");
  h.resume();
  EXPECT_EQ(h.poem().lineCount, 1);
  // A cleared poem is still one line, filled with 50 blanks.
  EXPECT_EQ(h.line(1), std::string(50, ' '));
  EXPECT_EQ(h.settings().fileName, "WORKFILE");
  EXPECT_TRUE(writingScreenShown(h));
  EXPECT_TRUE(h.poemDir.exists("MYPOEM.POM"));

  // Retrieve by its name in lower case.
  h.console.alt().type("ly").type("mypoem").key(kKeyEnter);
  h.resume();
  EXPECT_EQ(poemLines(h), typed);
  EXPECT_EQ(h.settings().fileName, "MYPOEM");
  EXPECT_TRUE(writingScreenShown(h));
  // The first poem line stands on screen row 5 from column 16; 14 is the length of the text.
  EXPECT_EQ(h.console.text(5, 16, 14), "Roses are red,");

  // Delete: the file and the poem go.
  h.console.alt().type("dyy").key(' ');
  h.resume();
  EXPECT_FALSE(h.poemDir.exists("MYPOEM.POM"));
  EXPECT_EQ(h.poem().lineCount, 1);
  EXPECT_EQ(h.settings().fileName, "WORKFILE");
  EXPECT_TRUE(writingScreenShown(h));
}

// Enter without a typed name accepts WORKFILE. The lines are compared untrimmed, so a lost or
// added blank at a line's end would show.
TEST(IntegrationFlows, SaveWithEnterKeepsTheNameAndWritesEveryByte) {
  ProgramHarness h;
  h.console.key(' ');  // answers the start-up screen
  typePoem(h.console);
  h.console.alt().type("syy").key(kKeyEnter);
  h.run();
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), asRecords(poemLines(h)));
}

TEST(IntegrationFlows, RetrievingAWidePoemWidensTheBox) {
  ProgramHarness h;
  const std::string wide(60, 'w');
  // The three blanks after the 60 letters must not count: the box widens to 60, not 63.
  h.poemDir.write("WIDE.POM", "short\r\n" + wide + "   \r\n");
  h.console.key(' ').alt().type("ly").type("wide").key(kKeyEnter);
  h.run();
  EXPECT_EQ(h.settings().screenWidth, 60);
  EXPECT_EQ(h.program->window.boxLeft, 9);
  EXPECT_EQ(h.program->window.textWidth, 60);
  EXPECT_TRUE(writingScreenShown(h));  // frame columns 8 and 73
  // The wide line is the second, hence row 6; the wider box starts its text at column 11 instead
  // of 16.
  EXPECT_EQ(h.console.text(6, 11, 60), wide);
  EXPECT_EQ(h.line(2), wide);
}

// The sixth character, f, sets off the save before it enters the poem, so the file ends at e. The
// count then starts anew and g makes it 1.
TEST(IntegrationFlows, AutoSaveHoldsTheCharactersBeforeTheTriggeringOne) {
  ProgramHarness h;
  // The count is set as the writer would: Options, Counters, Automatic.
  h.console.key(' ').alt().type("oca").type("6").key(kKeyEnter).wait(100);
  h.console.type("abcdefg");
  h.run();
  EXPECT_EQ(h.settings().autoSaveCount, 6);
  const std::string saved = h.poemDir.read("WORKFILE.POM");
  // Below 2 bytes, size() - 2 would wrap round and substr would throw.
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(trimmed(saved.substr(0, saved.size() - 2)), "abcde");
  EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
  EXPECT_EQ(trimmed(h.line(1)), "abcdefg");
  EXPECT_EQ(h.program->typedCount, 1);
  EXPECT_TRUE(writingScreenShown(h));
}

TEST(IntegrationFlows, PrintSendsTheExactJob) {
  ProgramHarness h;
  CapturePrinter printer;
  test::rebuildProgram(h, h.files, printer);
  typePoem(h.console);
  h.console.alt().type("py");
  h.run();
  // Built from the poem as it stands: an opening line break, each line behind a margin of five
  // blanks, then a form feed and ESC @, each followed by CR LF.
  std::string expected = "\r\n";
  for (const std::string& line : poemLines(h)) expected += "     " + line + "\r\n";
  expected += "\f\r\n\x1b@\r\n";
  EXPECT_EQ(printer.bytes, expected);
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_TRUE(writingScreenShown(h));
}

TEST(IntegrationFlows, PrintAfterAWideRetrieveAsksForAMarginThatFits) {
  ProgramHarness h;
  CapturePrinter printer;
  test::rebuildProgram(h, h.files, printer);
  const std::string wide(74, 'w');
  h.poemDir.write("WIDE.POM", wide + "\r\n");
  h.console.key(' ').alt().type("opl").type("10").key(kKeyEnter).wait(100);  // fits width 50
  h.console.alt().type("ly").type("wide").key(kKeyEnter).wait(100);
  // Margin 10 was set for 50 columns; with 74 a line would take 84, and the answer 4 makes it 78.
  h.console.alt().type("py").wait(100).type("4").key(kKeyEnter);
  h.run();
  EXPECT_EQ(h.settings().screenWidth, 74);
  EXPECT_EQ(h.settings().leftMargin, 4);
  EXPECT_EQ(printer.bytes, "\r\n    " + wide + "\r\n\f\r\n\x1b@\r\n");
  EXPECT_TRUE(writingScreenShown(h));
}

TEST(IntegrationFlows, PrintWithoutAPrinterShowsItsScreenAndKeepsThePoem) {
  ProgramHarness h;
  h.console.key(' ');
  typePoem(h.console);
  h.console.keyCode(kKeyUp).alt().type("py");
  h.run();  // stops while the error screen waits for its key
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(1, 1, 37), "***** ERROR *****  Device unavailable") << h.screen();
  EXPECT_EQ(c.text(10, 1, 22), "Printer not available.");
  EXPECT_EQ(c.text(23, 1, 25), "Press any key to continue");

  // The same keys again with one more, which answers the error screen.
  ProgramHarness after;
  after.console.key(' ');
  typePoem(after.console);
  after.console.keyCode(kKeyUp).alt().type("py").key(' ');
  after.run();
  const std::vector<std::string> typed = poemLines(after);
  ASSERT_EQ(typed.size(), 3u);
  EXPECT_EQ(trimmed(typed[1]), "violets are blue");
  EXPECT_TRUE(writingScreenShown(after));
  EXPECT_EQ(after.console.text(5, 16, 14), "Roses are red,");
  EXPECT_EQ(after.editor().windowRow, 1);
  EXPECT_EQ(after.editor().cursorCol, 1);
  EXPECT_EQ(after.editor().topOffset, 0);
  EXPECT_TRUE(after.editor().insertMode);
}

// Alt pressed and let go while a screen waits for any key changes nothing:
// the key after it answers.
TEST(IntegrationFlows, AltAloneOnTheStartUpScreenWaitsForTheNextKey) {
  ProgramHarness h;
  h.console.alt().wait(100).key('m');
  EXPECT_EQ(h.run(), VirtualConsole::kScriptEndStatus);
  // The m switched to monochrome, so it was the key that answered the start-up screen; Alt before
  // it had not used up the wait.
  EXPECT_TRUE(h.settings().monochrome);
  EXPECT_TRUE(writingScreenShown(h));
}

}  // namespace
}  // namespace lyra
