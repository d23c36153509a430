/*
 * Checks what the user sees when an error number or exception reaches the program, and that work
 * goes on afterwards. One group calls showErrorScreen directly and reads the rows, colours and
 * clock of the virtual console. The other makes a save fail by putting a throwing disk in place,
 * then drives the whole program by scripted keys. A script that runs out matters in both:
 * showErrorScreen then throws ProgramStop while it waits for a key, whereas a resumed program
 * returns kScriptEndStatus. The failing disk and the poem have to be set up before resume is
 * called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "core/ErrorScreens.h"
#include "state/ErrorKind.h"
#include "support/FailingWrites.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::FailingWrites;
using test::ProgramHarness;

// Reads just as many columns as the expected text is long, so whatever follows it on the row has
// to be checked separately.
std::string textAt(const VirtualConsole& c, int row, const std::string& expected) {
  return c.text(row, 1, static_cast<int>(expected.size()));
}

// The shared layout has a title on row 1, an explanation from row 10 (row 5 for a missing file)
// and the prompt on row 23. Some prompts begin with a blank, which is part of the expected text.
TEST(ErrorScreens, PlainLayoutOfEveryKnownKind) {
  struct Case {
    int kind;
    std::string title;
    int startRow;
    std::string firstLine;
    std::string prompt;
  };
  const std::string rules = "File names must not exceed eight characters and";
  const std::vector<Case> cases = {
      {24, "***** ERROR *****  Device timeout", 10, "Check your printer", "Press any key to continue"},
      {27, "***** ERROR *****  Out of paper", 10, "Check printer paper", "Press any key to continue"},
      {52, "***** ERROR *****  Bad file name or number", 10, "Improper File Name.",
       " Press any key to continue"},
      {53, "***** ERROR *****  File not found", 5,
       "The POEM File that you attempted to retrieve was not found.", "Press any key to continue"},
      {61, "***** ERROR *****  Disk full", 10, "Your disk is fully loaded.", "Press any key to continue"},
      {64, "***** ERROR *****  Bad file name", 10, "Bad File Name.", " Press any key to continue"},
      {67, "***** ERROR *****  Too many files", 10, "Too many files on your poem files disk.",
       " Press any key to continue"},
      {68, "***** ERROR *****  Device unavailable", 10, "Printer not available.",
       "Press any key to continue"},
      {71, "***** ERROR *****  Disk not ready", 10, "Disk not ready.", "Press any key to continue"},
      {72, "***** ERROR *****  Disk media error", 10, "Disk media error.", "Press any key to continue"},
      {75, "***** ERROR *****  Path/file access error", 10, "Drive, Directory or File Name incorrect.",
       "Press any key to continue"},
      {76, "***** ERROR *****  Path not found", 10, "Drive or Directory does not exist.",
       "Press any key to continue"},
  };
  for (const Case& k : cases) {
    ProgramHarness h;
    h.console.keyCode(kKeyF1);  // any key, an extended one too, ends the wait
    showErrorScreen(*h.program, k.kind);
    const VirtualConsole& c = h.console;
    EXPECT_EQ(textAt(c, 1, k.title), k.title) << k.kind;
    // The comparison above stops at the title's last character; ten blanks after it show that
    // nothing longer was printed.
    EXPECT_EQ(c.text(1, static_cast<int>(k.title.size()) + 1, 10), std::string(10, ' ')) << k.kind;
    EXPECT_EQ(textAt(c, k.startRow, k.firstLine), k.firstLine) << k.kind;
    EXPECT_EQ(c.rowText(23), k.prompt + std::string(80 - k.prompt.size(), ' ')) << k.kind;
    // Attribute 0x07 is light grey on black: these screens do not use the colours from the
    // settings.
    EXPECT_EQ(c.attr(1, 1), 0x07) << k.kind;
    EXPECT_EQ(c.attr(23, 2), 0x07) << k.kind;
    // An empty script proves that the key was taken by the error screen and will not reach the
    // next one.
    EXPECT_TRUE(c.scriptDone()) << k.kind;

    // Without a key the screen keeps waiting.
    ProgramHarness waiting;
    // A second harness with no keys makes the wait visible: the script ends while a key is being
    // asked for, which surfaces as ProgramStop.
    EXPECT_THROW(showErrorScreen(*waiting.program, k.kind), ProgramStop) << k.kind;
  }
}

// A failure about one of the program's data files names the file below
// the kind's lines (in place of the lines about poems, for a missing one),
// shortened to the row, and asks for a reinstall.
TEST(ErrorScreens, ADataFileIsNamedWithTheWayToMendIt) {
  // This path is 5 + 70 + 20 = 95 characters long. With the 19 characters of the label it cannot
  // fit an 80-column row, which leaves 61 for the path.
  const std::string longPath = "/opt/" + std::string(70, 'x') + "/share/lyraform/AH.1";
  // The label follows the kind: 53 says missing, 72 damaged, and 75 just names the data file. The
  // row differs too, because the name goes below the kind's own lines, except for 53, where it
  // replaces them on row 5.
  const struct {
    int kind;
    std::string path;
    int row;
    std::string named;
  } cases[] = {
      {53, "/usr/share/lyraform/AH.1", 5, "Missing data file: /usr/share/lyraform/AH.1"},
      {72, "/usr/share/lyraform/pronunciations.dat", 14,
       "Damaged data file: /usr/share/lyraform/pronunciations.dat"},
      {75, "/usr/share/lyraform/OO.2", 12, "Data file: /usr/share/lyraform/OO.2"},
  };
  for (const auto& k : cases) {
    ProgramHarness h;
    h.console.key(' ');
    showErrorScreen(*h.program, k.kind, k.path);
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.utf8Text(k.row, 1, 80), k.named + std::string(80 - k.named.size(), ' ')) << k.kind << "\n" << h.screen();
    EXPECT_EQ(c.text(k.row + 1, 1, 36), "Reinstall the program to restore it.") << k.kind;
    // Advice about poem files would mislead when one of the program's own files is at fault, so
    // the word must not appear anywhere.
    EXPECT_EQ(h.screen().find("POEM"), std::string::npos) << k.kind;
    EXPECT_EQ(c.text(23, 1, 25), "Press any key to continue") << k.kind;
  }
  // A path too long for the row gives up its middle and fills it exactly.
  ProgramHarness longer;
  longer.console.key(' ');
  showErrorScreen(*longer.program, 53, longPath);
  const std::string row = longer.console.utf8Text(5, 1, 80);
  // The first 24 columns are the label (19) and /opt/ (5). Both ends of the path survive, so the
  // user can still see where the file lies and what it is called.
  EXPECT_EQ(row.substr(0, 24), "Missing data file: /opt/") << row;
  EXPECT_EQ(row.substr(row.size() - 20), "/share/lyraform/AH.1") << row;
  EXPECT_NE(row.find("..."), std::string::npos) << row;

  // A poem that is not found keeps the wording about poems, and no more.
  ProgramHarness poem;
  // The same kind as above but without a path, which is what selects the wording about poems.
  poem.console.key(' ');
  showErrorScreen(*poem.program, 53);
  EXPECT_EQ(poem.console.text(5, 1, 22), "The POEM File that you");
  EXPECT_EQ(poem.screen().find("Reinstall"), std::string::npos);
}

// The empty strings are real rows of the layout: ten entries cover rows 10 to 19. Each is padded
// to 80 columns, so leftover characters at the end of a row would be caught.
TEST(ErrorScreens, MessageLinesFollowRowByRow) {
  ProgramHarness h;
  h.console.key(' ');
  showErrorScreen(*h.program, 64);
  const std::vector<std::string> expected = {"Bad File Name.",
                                             "",
                                             "File names must not exceed eight characters and",
                                             "are limited to the following:",
                                             "",
                                             "The letters a-z and A-Z",
                                             "The numbers 0-9",
                                             "The following special characters:",
                                             "() [] @ # $ % ^ & ! - _ ' ~",
                                             ""};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& line = expected[i];
    EXPECT_EQ(h.console.rowText(10 + static_cast<int>(i)), line + std::string(80 - line.size(), ' '))
        << "row " << 10 + i;
  }

  ProgramHarness notReady;
  notReady.console.key(' ');
  showErrorScreen(*notReady.program, 71);
  // Kind 71 has a single line on row 10, so the rows down to the prompt on 23 have to be blank.
  for (int row = 11; row <= 22; ++row)
    EXPECT_EQ(notReady.console.rowText(row), std::string(80, ' ')) << row;
}

TEST(ErrorScreens, PrinterFaultIsBoxed) {
  // Look at the screen while it waits: no key stops it there.
  ProgramHarness shown;
  // The exception leaves the screen as it was during the wait. Looking after a key would be too
  // late, because this screen is cleared then.
  EXPECT_THROW(showErrorScreen(*shown.program, 25), ProgramStop);
  const VirtualConsole& c = shown.console;
  EXPECT_EQ(c.byteAt(5, 15), 201);
  EXPECT_EQ(c.byteAt(5, 60), 187);
  EXPECT_EQ(c.byteAt(18, 15), 200);
  EXPECT_EQ(c.byteAt(18, 60), 188);
  // Unlike the plain layouts, this one is coloured: the frame is 12 on 1, which gives 0x1C, and
  // the text 15 on 1, which gives 0x1F.
  EXPECT_EQ(c.attr(5, 15), 0x1C);
  EXPECT_EQ(c.text(8, 26, 17), "***** ERROR *****");
  EXPECT_EQ(c.text(10, 26, 22), "Printer NOT responding");
  EXPECT_EQ(c.text(12, 26, 32), "Turn printer on, Add paper, etc.");
  EXPECT_EQ(c.text(16, 17, 25), "Press any key to continue");
  EXPECT_EQ(c.attr(8, 26), 0x1F);
  EXPECT_EQ(c.rowText(1), std::string(80, ' '));

  // After the key the screen is cleared.
  ProgramHarness h;
  h.console.key('x');
  // One key is enough to leave, and all 25 rows must be blank afterwards, the frame included.
  showErrorScreen(*h.program, 25);
  EXPECT_TRUE(h.console.scriptDone());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(h.console.rowText(row), std::string(80, ' ')) << row;
}

// These numbers share one text whatever the kind. With no key in the script the call has to return
// by itself, and the clock shows a hold of exactly 1000 ms.
TEST(ErrorScreens, UnanticipatedTextIsHeldForASecondWithoutAKey) {
  for (int kind : {5, 6, 7, 9, 14, 55, 57, 62, 70, 99}) {
    ProgramHarness h;
    showErrorScreen(*h.program, kind);  // returns on its own: no key is needed
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(1, 1, 53), "***** ERROR *****  Unanticipated error, stops program") << kind;
    EXPECT_EQ(c.text(10, 1, 59), "An error has been detected that causes the program to stop.") << kind;
    EXPECT_EQ(c.rowText(11), std::string(80, ' ')) << kind;
    EXPECT_EQ(c.text(14, 1, 60), "When you re-start your program you can retreive your current") << kind;
    EXPECT_EQ(c.text(16, 1, 59), "saved with a file name, it may have been saved as WORKFILE.") << kind;
    EXPECT_EQ(c.rowText(23), std::string(80, ' ')) << kind;
    EXPECT_EQ(c.now(), 1000) << kind;
  }

  // A key ends the hold at once and is left for the writing screen.
  ProgramHarness early;
  early.console.key('z');
  showErrorScreen(*early.program, 6);
  // The waiting key cuts the hold short before any time passes. The script is not done because the
  // key was noticed but not taken, so z can still reach the poem.
  EXPECT_EQ(early.console.now(), 0);
  EXPECT_FALSE(early.console.scriptDone());
}

// A save in Exit fails deep inside the menu: the writing screen comes back
// with the poem intact, the cursor home and insert mode on.
TEST(ErrorRecovery, FailureDeepInAScreenReturnsToTheWritingScreen) {
  // Down and End move the cursor away from the start before the failure, so finding it at row 1,
  // column 1 afterwards shows that recovery put it there.
  ProgramHarness h;
  // The disk runs this function when the program writes, so the error starts below the menu and
  // has to travel up through the open screens.
  FailingWrites disk([] { throw ProgramError(ErrorKind::DiskFull); });
  h.usePlatform(h.console, disk);
  h.setPoem({"Roses are red", "violets are blue"});
  h.settings().fileName = "MYPOEM";
  h.console.keyCode(kKeyDown).keyCode(kKeyEnd).keyCode(kKeyIns);
  h.console.alt().type("X").type("Y").type("Y");  // exit, save
  h.console.key(' ');                              // leaves the error screen
  const int status = h.resume();

  // This status means that the keys ran out while the program was still asking for more; an exit
  // chosen in the menu would have ended it otherwise.
  EXPECT_EQ(status, VirtualConsole::kScriptEndStatus);  // the program did not end
  // The failed save must not leave a file under the poem's name that could be taken for a complete
  // one.
  EXPECT_FALSE(h.poemDir.exists("MYPOEM.POM"));
  EXPECT_EQ(h.poem().lineCount, 2);
  EXPECT_EQ(h.line(1).substr(0, 13), "Roses are red");
  EXPECT_EQ(h.line(2).substr(0, 16), "violets are blue");
  EXPECT_EQ(h.editor().windowRow, 1);
  EXPECT_EQ(h.editor().topOffset, 0);
  EXPECT_EQ(h.editor().cursorCol, 1);
  EXPECT_TRUE(h.editor().insertMode);
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(5, 16, 13), "Roses are red") << h.screen();
  EXPECT_EQ(c.text(1, 65, 13), " Row 1 Col 1 ");
  // Text column 1 is shown in screen column 16 and window row 1 on screen row 5, so this is the
  // home position checked above, now as the device sees it.
  EXPECT_EQ(c.cursor().row, 5);
  EXPECT_EQ(c.cursor().col, 16);
  EXPECT_EQ(c.cursor().firstScanLine, 13);
}

// The list mixes standard exceptions, a bare int, which no handler for std::exception would catch,
// and a ProgramError whose kind has no screen of its own. They must all end in the same recovery.
TEST(ErrorRecovery, RuntimeFailuresShowTheUnanticipatedScreenAndGoOn) {
  const std::vector<std::function<void()>> failures = {
      [] { throw std::bad_alloc(); },
      [] { throw std::overflow_error("overflow"); },
      [] { throw std::out_of_range("subscript"); },
      [] { throw std::runtime_error("anything"); },
      [] { throw 42; },
      [] { throw ProgramError(ErrorKind::Overflow); },
  };
  for (std::size_t i = 0; i < failures.size(); ++i) {
    ProgramHarness h;
    FailingWrites disk(failures[i]);
    h.usePlatform(h.console, disk);
    h.settings().fileName = "MYPOEM";
    h.setPoem({"kept"});
    // The keys stop after the save is confirmed: this error screen goes away on its own, so a
    // further key would land in the poem.
    h.console.alt().type("XYY");
    const int status = h.resume();
    EXPECT_EQ(status, VirtualConsole::kScriptEndStatus) << i;
    // Back on the writing screen after the held text, without a key.
    EXPECT_EQ(h.console.text(5, 16, 4), "kept") << i << "\n" << h.screen();
    EXPECT_EQ(h.console.text(2, 1, 19), " File Name = MYPOEM") << i;
    // The hold lasts a second of device time, so a smaller value would mean that the text flashed
    // by or was not shown.
    EXPECT_GE(h.console.now(), 1000) << i;
  }
}

// Each kind is run twice, because one run cannot show both halves: without a key it must stop on
// the error screen, and with one it must return to the poem.
TEST(ErrorRecovery, EveryKnownKindRecoversAfterAKey) {
  for (int kind : {24, 25, 27, 52, 53, 61, 64, 67, 68, 71, 72, 75, 76}) {
    ProgramHarness h;
    // The kind is captured by value, so the function carries its own copy whenever the disk calls
    // it.
    FailingWrites disk([kind] { throw ProgramError(static_cast<ErrorKind>(kind)); });
    h.usePlatform(h.console, disk);
    h.settings().fileName = "MYPOEM";
    h.setPoem({"kept"});
    h.console.alt().type("XYY");
    h.resume();
    // The run stopped on the error screen, waiting for its key.
    EXPECT_NE(h.screen().find("***** ERROR *****"), std::string::npos) << kind;

    ProgramHarness after;
    FailingWrites again([kind] { throw ProgramError(static_cast<ErrorKind>(kind)); });
    after.usePlatform(after.console, again);
    after.settings().fileName = "MYPOEM";
    after.setPoem({"kept"});
    // The blank at the end is the only difference from the first run; it answers the error screen
    // and must not show up in the poem.
    after.console.alt().type("XYY").key(' ');
    after.resume();
    EXPECT_EQ(after.console.text(5, 16, 4), "kept") << kind << "\n" << after.screen();
  }
}

}  // namespace
}  // namespace lyra
