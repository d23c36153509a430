/*
 * Runs the New and Delete screens on scripted keys and checks the poem, its name, the cursor, the
 * screen and the files on disk. A test builds its own harness, sets up a poem and the files it
 * needs, queues the keys and then runs the screen. The keys have to be queued first: a screen that
 * asks for one more than the script holds ends as ScriptRanOut, with its text still there to read.
 */
#include <gtest/gtest.h>

#include "console/Console.h"
#include "files/DeletePoem.h"
#include "files/NewPoem.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ScreenEnd;
using test::ProgramHarness;
using test::runScreen;

// Column 7 and window row 2 differ from the 1 and 1 of an emptied poem, so a reset that did not
// happen shows.
void startWithPoem(ProgramHarness& h, const std::string& name) {
  h.setPoem({"first line", "second line"});
  h.settings().fileName = name;
  h.editor().cursorCol = 7;
  h.editor().windowRow = 2;
}

void expectEmptyPoem(ProgramHarness& h) {
  EXPECT_EQ(h.poem().lineCount, 1);
  EXPECT_EQ(h.line(1), "");
  EXPECT_EQ(h.line(2), "");
  EXPECT_EQ(h.settings().fileName, "WORKFILE");
  EXPECT_EQ(h.editor().cursorCol, 1);
  EXPECT_EQ(h.editor().windowRow, 1);
}

// Counts on the two lines that startWithPoem sets; the cursor is left to the caller to check.
void expectPoemKept(ProgramHarness& h, const std::string& name) {
  EXPECT_EQ(h.poem().lineCount, 2);
  EXPECT_EQ(h.line(2), "second line");
  EXPECT_EQ(h.settings().fileName, name);
}

TEST(NewPoem, YesClearsThePoemAndTouchesNoFile) {
  ProgramHarness h;
  h.poemDir.write("MYPOEM.POM", "on disk\r\n");
  startWithPoem(h, "MYPOEM");
  h.settings().screenWidth = 60;
  h.console.key('y');
  EXPECT_EQ(runScreen(h, newPoem).end, ScreenEnd::Returned);
  expectEmptyPoem(h);
  EXPECT_EQ(h.settings().screenWidth, 60);
  EXPECT_EQ(h.poemDir.read("MYPOEM.POM"), "on disk\r\n");
}

TEST(NewPoem, AnyOtherKeyChangesNothing) {
  ProgramHarness h;
  startWithPoem(h, "MYPOEM");
  h.console.key('x');
  runScreen(h, newPoem);
  expectPoemKept(h, "MYPOEM");
}

TEST(DeletePoem, YesTwiceDeletesTheFileThenClearsThePoem) {
  ProgramHarness h;
  h.poemDir.write("MYPOEM.POM", "on disk\r\n");
  startWithPoem(h, "MYPOEM");
  // One Y for each question and none for the closing prompt, so the run stops while that prompt
  // still stands on row 21.
  h.console.type("YY");
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::ScriptRanOut);  // waiting for any key
  EXPECT_FALSE(h.poemDir.exists("MYPOEM.POM"));
  expectEmptyPoem(h);
  EXPECT_EQ(h.console.text(21, 28, 25), "Press any key to continue");
  EXPECT_EQ(h.console.attr(21, 28), attributeOf(27, 1));
  // Ends the test here if nothing sounded, since sounds()[0] needs an element.
  ASSERT_FALSE(h.console.sounds().empty());
  EXPECT_EQ(h.console.sounds()[0].frequency, 999);
  EXPECT_EQ(h.console.sounds()[0].ticks, 1);
}

TEST(DeletePoem, SecondQuestionStaysUntilOverprinted) {
  ProgramHarness h;
  h.poemDir.write("MYPOEM.POM", "");
  startWithPoem(h, "MYPOEM");
  h.console.key('Y');
  runScreen(h, deletePoem);
  EXPECT_EQ(h.console.text(21, 28, 21), "Delete MYPOEM ? (Y/N)");
  EXPECT_EQ(h.console.cursor().col, 50);
}

TEST(DeletePoem, NoAtTheSecondQuestionStillAsksForAKey) {
  ProgramHarness h;
  h.poemDir.write("MYPOEM.POM", "on disk\r\n");
  startWithPoem(h, "MYPOEM");
  // The n spares the file but does not end the screen, which goes on to the same closing prompt as
  // after a Y.
  h.console.type("Yn");
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::ScriptRanOut);
  EXPECT_EQ(h.console.text(21, 28, 25), "Press any key to continue");
  EXPECT_TRUE(h.poemDir.exists("MYPOEM.POM"));
  expectPoemKept(h, "MYPOEM");
}

TEST(DeletePoem, FullRunEndsWithTheRowBlank) {
  ProgramHarness h;
  h.poemDir.write("MYPOEM.POM", "");
  startWithPoem(h, "MYPOEM");
  h.console.type("Yn ");
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(h.console.text(21, 28, 25), std::string(25, ' '));
  EXPECT_EQ(h.console.attr(21, 28), 0x07);
  EXPECT_TRUE(h.poemDir.exists("MYPOEM.POM"));
}

TEST(DeletePoem, WorkFileIsNeverDeleted) {
  ProgramHarness h;
  h.poemDir.write("WORKFILE.POM", "work\r\n");
  startWithPoem(h, "WORKFILE");
  h.console.type("YY");
  const long long before = h.console.now();
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::ScriptRanOut);
  // With no key queued, the pause runs its full 1000 milliseconds.
  EXPECT_EQ(h.console.now() - before, 1000);
  EXPECT_EQ(h.console.text(21, 28, 25), "Press any key to continue");
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "work\r\n");
  expectPoemKept(h, "WORKFILE");
}

TEST(DeletePoem, KeyDuringTheWorkFilePauseAnswersThePrompt) {
  ProgramHarness h;
  startWithPoem(h, "WORKFILE");
  h.console.type("YYk");  // k ends the pause and answers "Press any key to continue"
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::Returned);
  EXPECT_LT(h.console.now(), 1000);
}

TEST(DeletePoem, MissingFileFailsAndKeepsThePoem) {
  ProgramHarness h;
  startWithPoem(h, "MYPOEM");
  h.console.type("YY");
  auto outcome = runScreen(h, deletePoem);
  EXPECT_EQ(outcome.end, ScreenEnd::Failed);
  EXPECT_EQ(outcome.kind, ErrorKind::FileNotFound);
  // The poem may be cleared only once its file is deleted, so a failed delete leaves text, name
  // and cursor as startWithPoem set them.
  expectPoemKept(h, "MYPOEM");
  EXPECT_EQ(h.editor().cursorCol, 7);
}

TEST(DeletePoem, FileFoundWithoutCase) {
  ProgramHarness h;
  h.poemDir.write("mypoem.pom", "");
  startWithPoem(h, "MYPOEM");
  h.console.type("YY ");
  EXPECT_EQ(runScreen(h, deletePoem).end, ScreenEnd::Returned);
  EXPECT_FALSE(h.poemDir.exists("mypoem.pom"));
}

}  // namespace
}  // namespace lyra
