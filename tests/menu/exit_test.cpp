/*
 * Runs the Exit command from the menu to its end by queuing keys on a virtual console and then
 * calling resume(), which plays them. A run that leaves the program returns 0, while one that runs
 * out of keys returns kScriptEndStatus with the last screen still readable. The tests then compare
 * screen cells, the virtual clock, the settings and the files in the poem directory. Keys must be
 * queued before resume(), since it consumes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/KeyCodes.h"
#include "state/ErrorKind.h"
#include "support/FailingWrites.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::FailingWrites;
using test::ProgramHarness;

// Alt, X, Y: the menu's way into Exit.
void scriptExit(VirtualConsole& c) { c.alt().type("XY"); }

// Six different keys, Esc and F1 among them, must each end in a save, so only N can lose the text.
// The poem already has a file name, so no name is asked for.
TEST(Exit, NamedPoemIsSavedOnAnyKeyButN) {
  for (int answer : {int(kKeyEnter), int('Y'), int('y'), int(kKeyEsc), int('q'), kKeyF1}) {
    ProgramHarness h;
    h.settings().poemDir = "/poems/";  // shown whole: it fits inside the box
    h.settings().fileName = "MYPOEM";
    h.setPoem({"one", "two  "});
    // An older file is put there first, so the later read proves that the save replaces its
    // contents.
    h.poemDir.write("MYPOEM.POM", "old version\r\n");
    scriptExit(h.console);
    h.console.keyCode(answer);
    EXPECT_EQ(h.resume(), 0) << answer;
    // Line 1 was under the cursor, so it is stored at the full width.
    EXPECT_EQ(h.poemDir.read("MYPOEM.POM"), "one" + std::string(47, ' ') + "\r\ntwo  \r\n") << answer;
    const VirtualConsole& c = h.console;
    const std::string saving = "Saving file as " + h.settings().poemDir + "MYPOEM.POM";
    EXPECT_EQ(c.text(16, 18, static_cast<int>(saving.size())), saving) << answer;
    EXPECT_EQ(c.text(14, 22, 34), std::string(34, ' ')) << answer;  // no naming field
  }
}

// Neither the named file nor WORKFILE.POM may appear after N, and the row that would announce a
// save must stay blank.
TEST(Exit, NWritesNothingAndSaysGoodbye) {
  ProgramHarness h;
  h.settings().fileName = "MYPOEM";
  h.setPoem({"unsaved"});
  scriptExit(h.console);
  h.console.type("n");
  EXPECT_EQ(h.resume(), 0);
  EXPECT_FALSE(h.poemDir.exists("MYPOEM.POM"));
  EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM"));
  const VirtualConsole& c = h.console;
  // The goodbye box stays on the screen.
  EXPECT_EQ(c.byteAt(12, 15), 201);
  // 201 and 188 are the double-line corners at top left and bottom right, so the box spans rows 12
  // to 19 and columns 15 to 65.
  EXPECT_EQ(c.byteAt(19, 65), 188);
  EXPECT_EQ(c.attr(12, 15), 0x1C);
  EXPECT_EQ(c.text(13, 22, 29), "Save your current file? (Y/N)");
  EXPECT_EQ(c.text(16, 18, 15), std::string(15, ' '));
  EXPECT_EQ(c.text(17, 18, 14), "Exiting to DOS");
  EXPECT_EQ(c.text(18, 18, 41), "Thank you for using the LYRAFORM program.");
  EXPECT_EQ(c.attr(18, 18), 0x1F);
  EXPECT_EQ(c.now(), 1000);  // the one-second goodbye
}

// Without a file name set, Exit asks for one. Enter alone takes WORKFILE, and a typed "song" is
// stored in upper case as SONG.POM.
TEST(Exit, WorkfileMayBeNamedOnTheWayOut) {
  struct Case {
    std::string typed;
    std::string file;
  };
  for (const Case& k : {Case{"", "WORKFILE.POM"}, Case{"song", "SONG.POM"}}) {
    ProgramHarness h;
    h.settings().poemDir = "/poems/";
    h.setPoem({"a poem"});
    scriptExit(h.console);
    h.console.type("y").type(k.typed).key('\r');
    EXPECT_EQ(h.resume(), 0) << k.typed;
    // The line under the cursor is padded to the width of 50: "a poem" has 6 characters, so 44
    // blanks follow.
    EXPECT_EQ(h.poemDir.read(k.file), "a poem" + std::string(44, ' ') + "\r\n") << k.typed;
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(14, 22, 34), "Press ENTER to save as WORKFILE or");
    EXPECT_EQ(c.text(15, 24, 24), "enter a new file name - ");
    const std::string saving = "Saving file as " + h.settings().poemDir + k.file;
    EXPECT_EQ(c.text(16, 18, static_cast<int>(saving.size())), saving) << k.typed;
  }
}

TEST(Exit, NamingFieldIsShownBeforeTyping) {
  ProgramHarness h;
  scriptExit(h.console);
  h.console.type("y");
  h.resume();  // stops while the name is read
  const VirtualConsole& c = h.console;
  // The prompt starts in column 24 and is 24 characters long, so the field begins at 48. Its eight
  // cells end at 55, and column 56 has the box colour again.
  for (int col = 48; col <= 55; ++col) EXPECT_EQ(c.attr(15, col), 0x70) << col;
  EXPECT_EQ(c.attr(15, 56), 0x1C);
  EXPECT_EQ(c.cursor().row, 15);
  EXPECT_EQ(c.cursor().col, 48);
}

TEST(Exit, StartDirectoryIsCurrentAgain) {
  ProgramHarness h;
  h.settings().fileName = "MYPOEM";
  h.settings().startDir = h.dataDir.path().string();
  scriptExit(h.console);
  h.console.type("y");
  EXPECT_EQ(h.resume(), 0);
  EXPECT_TRUE(h.poemDir.exists("MYPOEM.POM"));  // saved before leaving the poem directory
  EXPECT_EQ(std::filesystem::current_path(), h.dataDir.path());
}

// A failed save must bring the writer back to the program with the poem intact, so that Exit can
// be tried again.
TEST(Exit, FailedSaveKeepsTheProgramRunning) {
  ProgramHarness h;
  FailingWrites disk([] { throw ProgramError(ErrorKind::DiskFull); });
  h.usePlatform(h.console, disk);
  h.setPoem({"still here"});
  scriptExit(h.console);
  h.console.type("y").type("song\r");
  h.console.key(' ');  // leaves the disk-full screen
  scriptExit(h.console);
  // Only the question is answered this time: the name typed before the failure was kept, so no
  // naming field comes up.
  h.console.type("y");  // the second try works
  EXPECT_EQ(h.resume(), 0);
  EXPECT_EQ(h.settings().fileName, "SONG");
  EXPECT_EQ(h.poemDir.read("SONG.POM"), "still here" + std::string(40, ' ') + "\r\n");
  EXPECT_EQ(std::filesystem::current_path(), h.poemDir.path());

  ProgramHarness stays;
  FailingWrites full([] { throw ProgramError(ErrorKind::DiskFull); });
  stays.usePlatform(stays.console, full);
  scriptExit(stays.console);
  // No key follows the failed save, so the script ends on the error screen and resume() returns
  // the script-end status, not 0.
  stays.console.type("y\r");
  EXPECT_EQ(stays.resume(), VirtualConsole::kScriptEndStatus);
  EXPECT_EQ(stays.console.text(1, 1, 28), "***** ERROR *****  Disk full");
}

}  // namespace
}  // namespace lyra
