// The whole program on the virtual console: every letter of the menu bar
// reaches its real command, and the writing screen comes back afterwards in
// the geometry in force.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/KeyCodes.h"
#include "state/EditWindow.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::writingScreenShown;

const std::filesystem::path kShippedDocument =
    std::filesystem::path(LYRAFORM_BUILD_DATA_DIR) / "LyraTutr.EXE";

// A harness with a two-line poem, a box widened to 60 columns and the cursor
// moved off line 1, so a command that wrongly resets or narrows shows.
void prepareWidePoem(ProgramHarness& h) {
  h.setPoem({"first line", "second line"});
  h.settings().screenWidth = 60;
  computeBoxColumns(h.settings().screenWidth, h.program->window);
  h.console.keyCode(kKeyDown).keyCode(kKeyRight).wait(100);
}

struct MenuCase {
  char letter;
  int row, col;
  std::string shown;  // what the command puts on the screen first
  int answer;         // a key that leaves the command without doing anything
};

const MenuCase kCommands[] = {
    {'l', 21, 28, "Retrieve a poem? (Y/N)   ", 'n'},
    {'L', 21, 28, "Retrieve a poem? (Y/N)   ", kKeyEsc},
    {'n', 21, 28, "Clear for new poem (Y/N)", 'n'},
    {'s', 21, 28, "Save current poem? (Y/N)", kKeyEnter},
    {'d', 21, 28, "Delete a poem? (Y/N)   ", 'n'},
    {'p', 21, 28, "Print poem? (Y/N)      ", 'n'},
    {'o', 5, 30, "OPTIONAL PROGRAM SETTINGS", kKeyEsc},
    {'h', 3, 22, "PROGRAM MENU INSTRUCTIONS SUMMARY", kKeyF1},
    {'x', 21, 28, "Exit the program? (Y/N) ", 'n'},
};

TEST(IntegrationMenu, EveryLetterReachesItsCommand) {
  for (const MenuCase& k : kCommands) {
    ProgramHarness h;
    prepareWidePoem(h);
    h.console.alt().key(k.letter);
    EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus);
    EXPECT_EQ(h.console.text(k.row, k.col, static_cast<int>(k.shown.size())), k.shown)
        << k.letter << "\n" << h.screen();
  }
}

TEST(IntegrationMenu, EveryCommandLeftAtOnceGivesBackTheWritingScreen) {
  for (const MenuCase& k : kCommands) {
    ProgramHarness h;
    prepareWidePoem(h);
    h.console.alt().key(k.letter).keyCode(k.answer);
    EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus) << k.letter;
    EXPECT_TRUE(writingScreenShown(h)) << k.letter;
    EXPECT_EQ(h.program->window.boxLeft, 9) << k.letter;
    EXPECT_EQ(h.console.text(6, 11, 11), "second line") << k.letter;
    EXPECT_EQ(h.editor().windowRow, 2) << k.letter;
    EXPECT_EQ(h.editor().cursorCol, 2) << k.letter;
    EXPECT_EQ(h.console.text(21, 28, 25), std::string(25, ' ')) << k.letter;
  }
}

TEST(IntegrationMenu, DeleteSoundsItsToneBeforeTheQuestion) {
  ProgramHarness h;
  h.console.alt().key('d');
  h.resume();
  ASSERT_FALSE(h.console.sounds().empty());
  EXPECT_EQ(h.console.sounds().front().frequency, 999);
  EXPECT_EQ(h.console.sounds().front().ticks, 1);
}

TEST(IntegrationMenu, InstructionOpensTheShippedDocumentAndEscReturns) {
  ProgramHarness h;
  std::filesystem::copy_file(kShippedDocument, h.dataDir.path() / "LyraTutr.EXE");
  prepareWidePoem(h);
  h.console.alt().key('i');
  h.resume();
  EXPECT_NE(h.console.dump().find("INSTRUCTIONS AND POEM TUTOR"), std::string::npos) << h.screen();
  EXPECT_NE(h.console.rowText(22), test::kWritingKeyLine);

  ProgramHarness back;
  std::filesystem::copy_file(kShippedDocument, back.dataDir.path() / "LyraTutr.EXE");
  prepareWidePoem(back);
  back.console.alt().key('i').wait(100).key(kKeyEsc);
  back.resume();
  EXPECT_TRUE(writingScreenShown(back));
  EXPECT_EQ(back.console.text(6, 11, 11), "second line");
  EXPECT_EQ(back.editor().windowRow, 2);
}

TEST(IntegrationMenu, InstructionWithoutItsDocumentGivesBackTheWritingScreen) {
  ProgramHarness h;
  prepareWidePoem(h);
  h.console.alt().key('i');
  EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus);
  EXPECT_TRUE(writingScreenShown(h));
  EXPECT_EQ(h.console.text(5, 11, 10), "first line");
  EXPECT_EQ(h.editor().windowRow, 2);
}

}  // namespace
}  // namespace lyra
