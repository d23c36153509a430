// A failure deep inside a command, on the whole program: its error screen,
// then the writing screen with the poem as it was and the cursor on line 1,
// column 1, in insert mode.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "state/ErrorKind.h"
#include "support/CapturePrinter.h"
#include "support/FailingWrites.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::CapturePrinter;
using test::FailingWrites;
using test::poemLines;
using test::ProgramHarness;
using test::writingScreenShown;

const std::vector<std::string> kPoem = {"The first line", "the second line", "the third"};

struct RecoveryCase {
  const char* name;
  std::string title;  // row 1 of the error screen; empty: no wait for a key
  std::function<void(VirtualConsole&)> keys;
};

const RecoveryCase kCases[] = {
    // Retrieve in a folder without poems: the listing fails first.
    {"retrieve", "***** ERROR *****  File not found", [](VirtualConsole& c) { c.alt().type("ly"); }},
    {"save", "***** ERROR *****  Disk full",
     [](VirtualConsole& c) { c.alt().type("syy").type("other").key(kKeyEnter); }},
    {"options path", "***** ERROR *****  Path not found",
     [](VirtualConsole& c) { c.alt().type("of").type("c").key(kKeyEnter).type("no/such/folder").key(kKeyEnter); }},
    // Delete of a poem whose file is not there.
    {"delete", "***** ERROR *****  File not found", [](VirtualConsole& c) { c.alt().type("dyy"); }},
    {"print", "***** ERROR *****  Device timeout", [](VirtualConsole& c) { c.alt().type("py"); }},
    // A count too large to store: the unanticipated kind, shown without a wait.
    {"options counter", "", [](VirtualConsole& c) { c.alt().type("oca").type("-99999").key(kKeyEnter); }},
};

// One run of a case: a poem, the cursor off line 1 in strikeover mode, the
// command's keys, and, when `answerErrorScreen`, a key for its error screen.
struct RecoveryRun {
  ProgramHarness h;
  FailingWrites fullDisk{[] { throw ProgramError(ErrorKind::DiskFull); }, 1000};
  CapturePrinter printer;

  RecoveryRun(const RecoveryCase& k, bool answerErrorScreen) {
    printer.failAfter = 20;
    test::rebuildProgram(h, fullDisk, printer);
    h.setPoem(kPoem);
    h.settings().fileName = "GONE";  // never saved
    h.console.keyCode(kKeyDown).keyCode(kKeyRight).keyCode(kKeyIns).wait(100);
    k.keys(h.console);
    h.console.wait(100);
    if (answerErrorScreen) h.console.key(' ');
    EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus) << k.name;
  }
};

TEST(IntegrationRecovery, AFailureInACommandShowsItsScreen) {
  for (const RecoveryCase& k : kCases) {
    if (k.title.empty()) continue;
    RecoveryRun run(k, false);
    EXPECT_EQ(run.h.console.text(1, 1, static_cast<int>(k.title.size())), k.title)
        << k.name << "\n" << run.h.screen();
  }
}

TEST(IntegrationRecovery, AfterTheErrorScreenThePoemIsBackOnLineOne) {
  for (const RecoveryCase& k : kCases) {
    RecoveryRun run(k, !k.title.empty());
    ProgramHarness& h = run.h;
    EXPECT_TRUE(writingScreenShown(h)) << k.name;
    ASSERT_EQ(h.poem().lineCount, 3) << k.name;
    EXPECT_EQ(poemLines(h)[0].substr(0, 14), "The first line") << k.name;
    EXPECT_EQ(poemLines(h)[1].substr(0, 15), "the second line") << k.name;
    EXPECT_EQ(poemLines(h)[2].substr(0, 9), "the third") << k.name;
    EXPECT_EQ(h.console.text(5, 16, 14), "The first line") << k.name;
    EXPECT_EQ(h.editor().windowRow, 1) << k.name;
    EXPECT_EQ(h.editor().cursorCol, 1) << k.name;
    EXPECT_TRUE(h.editor().insertMode) << k.name;
    if (std::string(k.name) != "save") {
      EXPECT_EQ(h.settings().fileName, "GONE") << k.name;
    }
  }
}

// The one failure that comes while the writer types: the character that
// set off the save is in the poem, the cursor and the window are where they
// were, keys of the first half second do not dismiss the screen, and the
// next save comes after the usual count.
TEST(IntegrationRecovery, AFailedAutoSaveCostsNoKeystrokeAndMovesNothing) {
  ProgramHarness h;
  FailingWrites fullDisk([] { throw ProgramError(ErrorKind::DiskFull); });
  CapturePrinter printer;
  test::rebuildProgram(h, fullDisk, printer);
  std::vector<std::string> lines;
  for (int k = 1; k <= 30; ++k) lines.push_back("line " + std::to_string(k));
  h.setPoem(lines);
  h.settings().autoSaveCount = 3;
  for (int k = 0; k < 20; ++k) h.console.keyCode(kKeyDown);
  h.console.keyCode(kKeyRight).keyCode(kKeyRight);
  const int line = 21;
  // c sets off the save that fails; x and y come in its first half second.
  h.console.type("abc").wait(100).type("xy").wait(500).key(' ').wait(100).type("d");
  // Two more characters reach the count again: that save works.
  h.console.wait(100).type("ef");
  h.resume();
  EXPECT_TRUE(writingScreenShown(h)) << h.screen();
  EXPECT_EQ(h.line(line).substr(0, 14), "liabcdefne 21 ");
  EXPECT_EQ(h.editor().currentLine(), line);
  EXPECT_EQ(h.editor().cursorCol, 9);
  EXPECT_GT(h.editor().topOffset, 0);
  const int row = h.program->window.boxTop + h.editor().windowRow;
  EXPECT_EQ(h.console.text(row, h.program->window.textLeft, 13), "liabcdefne 21") << h.screen();
  EXPECT_NE(h.poemDir.read("WORKFILE.POM").find("\r\nliabcdene 21"), std::string::npos);
}

// A paste is in the poem before it is counted: a save it sets off that
// fails keeps the paste and the cursor after it, and undo takes back the
// paste, and the character a failed save held back, as any other.
TEST(IntegrationRecovery, AFailedAutoSaveAfterAPasteKeepsItsPlaceAndUndoStillWorks) {
  ProgramHarness h;
  FailingWrites fullDisk([] { throw ProgramError(ErrorKind::DiskFull); }, 2);
  CapturePrinter printer;
  test::rebuildProgram(h, fullDisk, printer);
  h.setPoem({"one", "two", "three"});
  h.settings().autoSaveCount = 4;
  h.console.keyCode(kKeyDown).keyCode(kKeyEnd).paste(" pasted").wait(600).key(' ').wait(100);
  h.console.type("abcd").wait(600).key(' ').wait(100).type("e");  // d sets off the second
  h.resume();
  EXPECT_TRUE(writingScreenShown(h)) << h.screen();
  EXPECT_EQ(h.line(2).substr(0, 16), "two pastedabcde ");
  EXPECT_EQ(h.editor().currentLine(), 2);
  EXPECT_EQ(h.editor().cursorCol, 16);

  ProgramHarness u;
  FailingWrites fullDiskToo([] { throw ProgramError(ErrorKind::DiskFull); }, 2);
  test::rebuildProgram(u, fullDiskToo, printer);
  u.setPoem({"one", "two", "three"});
  u.settings().autoSaveCount = 4;
  u.console.keyCode(kKeyDown).keyCode(kKeyEnd).paste(" pasted").wait(600).key(' ').wait(100);
  u.console.type("abcd").wait(600).key(' ').wait(100).type("e").keyCode(kKeyCtrlZ).keyCode(kKeyCtrlZ);
  u.resume();
  EXPECT_EQ(u.line(2).substr(0, 4), "two ") << u.screen();
  EXPECT_EQ(u.line(2).find_first_not_of(' ', 3), std::string::npos) << u.line(2);
}

}  // namespace
}  // namespace lyra
