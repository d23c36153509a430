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

TEST(IntegrationRecovery, AFailedAutoSaveKeepsThePoemAndTypingGoesOn) {
  ProgramHarness h;
  FailingWrites fullDisk([] { throw ProgramError(ErrorKind::DiskFull); });
  CapturePrinter printer;
  test::rebuildProgram(h, fullDisk, printer);
  h.settings().autoSaveCount = 3;
  h.console.type("abc").wait(100).key(' ').wait(100).type("d");
  h.resume();
  EXPECT_TRUE(writingScreenShown(h));
  EXPECT_EQ(h.line(1).substr(0, 4), "dab ");  // c set off the failed save and was never placed
  EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM"));
}

}  // namespace
}  // namespace lyra
