/*
 * Checks the help for the editing keys (F1, two pages) and the menu summary (Alt, then H) on a
 * virtual console, and that leaving them restores the writing screen. Each test queues a key
 * sequence that starts from the writing screen, and resume runs the program until the keys run
 * out. A sequence that ends by opening a help therefore stops with that help on screen, ready to
 * be compared. Expected texts are given by row and column, and shared helpers compare them and the
 * frame with the screen. The tests that leave a help look instead at the poem, the cursor and the
 * sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

struct Placed {
  int row, col;
  std::string text;
};

// Compares just as many cells as the text is long, so what follows it on the row isn't checked.
// The colour is read at the first character only, and the cell before it must be blank, which
// catches a text that starts too early. A column must be at least 2 for that.
void expectTexts(const VirtualConsole& c, const std::vector<Placed>& texts) {
  for (const Placed& t : texts) {
    EXPECT_EQ(c.text(t.row, t.col, static_cast<int>(t.text.size())), t.text) << "row " << t.row;
    EXPECT_EQ(c.attr(t.row, t.col), 0x1F) << "row " << t.row;
    EXPECT_EQ(c.byteAt(t.row, t.col - 1), ' ') << "row " << t.row;
  }
}

// The numbers are the double-line frame characters of code page 437: four corners and, as a sample
// of the sides, the cell below the top left corner. The frame has its own colour, different from
// that of the texts.
void expectBox(const VirtualConsole& c, int top, int left, int bottom, int right) {
  EXPECT_EQ(c.byteAt(top, left), 201);
  EXPECT_EQ(c.byteAt(top, right), 187);
  EXPECT_EQ(c.byteAt(bottom, left), 200);
  EXPECT_EQ(c.byteAt(bottom, right), 188);
  EXPECT_EQ(c.byteAt(top + 1, left), 186);
  EXPECT_EQ(c.attr(top, left), 0x1C);
}

TEST(EditingHelp, EveryTextInItsPlace) {
  ProgramHarness h;
  h.console.keyCode(kKeyF1);
  h.resume();  // stops while the help waits for its key
  const VirtualConsole& c = h.console;
  expectBox(c, 1, 5, 24, 75);
  expectTexts(c, {
      {2, 28, "EDITING INSTRUCTIONS"},
      {4, 7, "Special Editing Key Board Keys"},
      {5, 7, "Menu: F10, or Alt with any key"},
      {6, 7, "Alt - display the program menu bar, interupts editing until return"},
      {7, 7, "F1  - show this Help Screen"},
      {8, 7, "F2  - search for a rhyming word"},
      {9, 7, "F3  - delete the current line"},
      {10, 7, "F4  - Turn saved Rhyme Words and feet/line data On/Off"},
      {11, 7, "F5  - Input metric feet/line data to assist in reworking lines"},
      {12, 7, "F6  - scansion of the stanza    F7  - rhymes of the word at cursor"},
      {13, 7, "Standard Editing Key Board Functions Available"},
      {14, 10, "(Note: Does not word wrap.  Press ENTER at end of each line.)"},
      {15, 7, "Left, Right, Up and Down Arrows, Page Up and Down"},
      {16, 7, "ENTER  - carriage return, new line"},
      {17, 7, "TAB    - Moves cursor pre-set tab spaces to right"},
      {18, 7, "DEL    - deletes char at cursor      BACK SPACE - delete prior char"},
      {19, 7, "HOME   - Cursor to first of line     END Cursor to end of line"},
      {20, 7, "CTRL-Right or CTRL-Left Arrow, moves cursor to next, or prior, word"},
      {21, 7, "INSERT - Toggle Insert / StrikeOver (large cursor) mode"},
      {22, 7, "PgDn - more keys"},
      {23, 22, "Press any key to return to Edit Mode"},
  });
  // Columns 6 to 74 are the inside of the frame, 69 cells. Row 25 lies below the frame and must be
  // blank too, with nothing of the writing screen left there.
  EXPECT_EQ(c.text(3, 6, 69), std::string(69, ' '));
  EXPECT_EQ(c.text(25, 1, 80), std::string(80, ' '));
}

TEST(EditingHelp, PgDnShowsTheMoreKeysPage) {
  ProgramHarness h;
  h.console.keyCode(kKeyF1);
  h.resume();
  EXPECT_EQ(h.console.text(22, 7, 16), "PgDn - more keys");

  // F1 comes first again, so the sequence doesn't depend on the help still being open from the
  // resume before.
  h.console.keyCode(kKeyF1).keyCode(kKeyPgDn);
  h.resume();
  const VirtualConsole& c = h.console;
  expectBox(c, 1, 5, 24, 75);
  expectTexts(c, {
      {2, 29, "MORE EDITING KEYS"},
      {4, 7, "CTRL-Z - undo the last change"},
      {9, 7, "CTRL-X - cut the marked lines (or this line)"},
      {13, 7, "CTRL-F - find text"},
      {17, 7, "CTRL-J - join the next line to this one"},
      {19, 7, "CTRL-W - counts   Margin: syllables, rhymes (F4; width 64 or less)"},
      {22, 7, "PgUp - first page"},
      {23, 22, "Press any key to return to Edit Mode"},
  });
  // Column 75 is the right side of the frame, which a text too long for its row would overwrite.
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(c.byteAt(row, 75), 186) << "row " << row;  // nothing runs over

  h.console.keyCode(kKeyF1).keyCode(kKeyPgDn).keyCode(kKeyPgUp);
  h.resume();
  EXPECT_EQ(c.text(2, 28, 20), "EDITING INSTRUCTIONS");
  h.console.keyCode(kKeyF1).keyCode(kKeyPgDn).key('q');
  h.resume();
  // "Alt-Menu" belongs to the writing screen. It can't be read here while the help is open,
  // because the left side of the frame crosses these cells at column 5.
  EXPECT_EQ(c.text(22, 1, 8), "Alt-Menu");
}

// Any key, an extended one too, brings the writing screen back as it was.
TEST(EditingHelp, WritingScreenComesBackUnchanged) {
  // A plain character, a function key and Esc. Passed on to the editor, "q" would be typed into
  // the poem and F6 would start the scansion.
  for (int leaveKey : {int('q'), 0x4000 /* F6 */, kKeyEsc}) {
    ProgramHarness h;
    h.setPoem({"first", "second line", "third"});
    h.console.keyCode(kKeyDown).keyCode(kKeyEnd).keyCode(kKeyIns).keyCode(kKeyF1).keyCode(leaveKey);
    h.resume();
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(6, 16, 11), "second line") << leaveKey << "\n" << h.screen();
    EXPECT_EQ(c.text(22, 1, 8), "Alt-Menu") << leaveKey;
    EXPECT_EQ(h.editor().windowRow, 2) << leaveKey;
    EXPECT_EQ(h.editor().cursorCol, 12) << leaveKey;
    EXPECT_FALSE(h.editor().insertMode) << leaveKey;
    EXPECT_EQ(c.cursor().row, 6);
    // The text starts at screen column 16, so column 12 of the line is 16 + 12 - 1 = 27.
    EXPECT_EQ(c.cursor().col, 27);
    EXPECT_EQ(c.cursor().firstScanLine, 1);  // the strikeover block
    EXPECT_TRUE(c.sounds().empty()) << leaveKey;  // the key was taken whole by the help
  }
}

TEST(MenuHelp, EveryTextInItsPlace) {
  ProgramHarness h;
  h.console.alt().key('H');
  h.resume();
  const VirtualConsole& c = h.console;
  expectBox(c, 2, 5, 22, 76);
  expectTexts(c, {
      {3, 22, "PROGRAM MENU INSTRUCTIONS SUMMARY"},
      {5, 7, "Press Alt while in the Editing Mode to show the Program Menu"},
      {6, 7, "Then press a highlighted key to initiate the desired action"},
      {7, 7, "Menu: F10, or Alt with any key"},
      {8, 7, "(H)elp - This help screen"},
      {9, 7, "(I)nstruction - Detailed instructions and Poem Writing Tutor"},
      {10, 7, "(L)oad - Retreive an existing poem file, or the WORKFILE poem"},
      {11, 7, "(N)ew - Start a new poem file (erases any current poem from screen)"},
      {12, 7, "(S)ave - Save the current poem, as the current file or as a new file"},
      {13, 7, "(P)rint - Print poem (use Options/Printer for margins / print style)"},
      {14, 7, "(D)elete - DELETE the current file from the current disk / directory"},
      {15, 7, "(O)ptions - Change Screen, Printing, or Program Settings"},
      {16, 7, "e(X)it - Exit the program to DOS or your prior startup program"},
      {18, 7, "Esc, or any other key - Return to the writing screen w/o any action"},
      {20, 21, "Press any key to return to Edit Mode"},
  });
  for (int row : {4, 17, 19}) EXPECT_EQ(c.text(row, 6, 70), std::string(70, ' ')) << row;
  EXPECT_EQ(c.rowText(1), std::string(80, ' '));
  EXPECT_EQ(c.rowText(23), std::string(80, ' '));
}

TEST(MenuHelp, WritingScreenComesBackUnchanged) {
  ProgramHarness h;
  h.setPoem({"first", "second line"});
  // The wait lets the program take Down and Right before Alt goes down. The small "h" must open
  // the same help as the capital one.
  h.console.keyCode(kKeyDown).keyCode(kKeyRight).wait(100).alt().key('h').keyCode(0x4000 /* F6 */);
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(6, 16, 11), "second line") << h.screen();
  EXPECT_EQ(c.text(22, 1, 8), "Alt-Menu");
  EXPECT_EQ(h.editor().windowRow, 2);
  EXPECT_EQ(h.editor().cursorCol, 2);
  EXPECT_TRUE(c.sounds().empty());  // F6 went to the help, not to the editor
}

}  // namespace
}  // namespace lyra
