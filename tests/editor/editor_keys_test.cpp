/*
 * Plays keys on the writing screen and checks the cursor, the poem, the sounds and what is
 * repainted. Most tests are tables whose keys go through press straight to the key handler, with
 * no painting, so a row can begin at any cursor place and tell exactly what one key did. The last
 * tests queue keys on a console and let the whole screen run, because only that shows which cells
 * are printed again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/KeyCodes.h"
#include "editor/EditorKeys.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

// Columns 1 to 50 hold text. The cursor can also stand at 51, just right of a full line.
constexpr int kWidth = 50;

std::string trimmed(const std::string& text) {
  // A line of nothing but blanks gives npos and comes back empty.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// One cycle of the writing screen without its painting: the cursor's line
// brought to the text width, then the key.
void press(ProgramHarness& h, KeyCode key) {
  const int n = h.editor().currentLine();
  // The check keeps a cursor outside the poem from touching a line that is not there. Only the
  // cursor's line is padded, so the others keep the length they were given.
  if (h.poem().holds(n)) h.poem().lines[n].resize(kWidth, U' ');
  // Cleared before each key, so that afterwards the flag speaks for that key alone.
  h.editor().partialRedraw = false;
  handleEditorKey(*h.program, key);
}

struct Cursor {
  int topOffset, windowRow, col;
};

struct KeyCase {
  const char* name;
  std::vector<std::string> poem;
  Cursor from;
  bool insertMode;
  std::vector<KeyCode> keys;
  Cursor to;
  int lineCount;
  // Only the lines listed here are compared; an empty list checks none.
  std::vector<std::pair<int, std::string>> lines;  // line number, text without trailing blanks
  // True when the last key asks for no more than a partial reprint.
  bool partialRedraw;
};

void runCase(const KeyCase& k) {
  ProgramHarness h;
  h.setPoem(k.poem);
  EditorState& e = h.editor();
  e.topOffset = k.from.topOffset;
  e.windowRow = k.from.windowRow;
  e.cursorCol = k.from.col;
  e.insertMode = k.insertMode;
  // Keys are pressed one after another on the same state, and the checks follow only after the
  // last one.
  for (KeyCode key : k.keys) press(h, key);
  EXPECT_EQ(e.topOffset, k.to.topOffset) << k.name;
  EXPECT_EQ(e.windowRow, k.to.windowRow) << k.name;
  EXPECT_EQ(e.cursorCol, k.to.col) << k.name;
  EXPECT_EQ(h.poem().lineCount, k.lineCount) << k.name;
  for (const auto& [line, text] : k.lines) EXPECT_EQ(trimmed(h.line(line)), text) << k.name << " line " << line;
  EXPECT_EQ(e.partialRedraw, k.partialRedraw) << k.name;
}

// 48 and 49 letters, so that one more character brings a line just up to or just below the full
// width.
const std::string k48(48, 'a');
const std::string k49(49, 'b');

TEST(EditorKeys, TypingInInsertAndStrikeover) {
  // Inserting at 49 pushes the Z to column 50, where it still fits. At 50 nothing can move right,
  // so the new letter replaces the last and the cursor stays. At 10 of a full line the new letter
  // is refused rather than letting the Z fall off. Strikeover may go on to 51, and the next key is
  // refused there.
  const std::vector<KeyCase> cases = {
      {"insert at 49 of a 49-character line", {k48 + "Z"}, {0, 1, 49}, true, {'x'},
       {0, 1, 50}, 1, {{1, k48 + "xZ"}}, true},
      {"insert at 50 of a full line replaces the last", {k49 + "Z"}, {0, 1, 50}, true, {'x'},
       {0, 1, 50}, 1, {{1, k49 + "x"}}, true},
      {"insert inside a full line drops the character", {k49 + "Z"}, {0, 1, 10}, true, {'x'},
       {0, 1, 10}, 1, {{1, k49 + "Z"}}, false},
      {"insert moves the rest right", {"ac"}, {0, 1, 2}, true, {'b'}, {0, 1, 3}, 1, {{1, "abc"}}, true},
      {"strikeover replaces under the cursor", {"abc"}, {0, 1, 2}, false, {'X'}, {0, 1, 3}, 1,
       {{1, "aXc"}}, true},
      {"strikeover at 50 goes to 51, then refuses", {k49 + "Z"}, {0, 1, 50}, false, {'x', 'y'},
       {0, 1, 51}, 1, {{1, k49 + "x"}}, false},
  };
  for (const KeyCase& k : cases) runCase(k);
}

TEST(EditorKeys, BackspaceDelEnterAndF3) {
  const std::vector<std::string> five = numberedLines(5);
  const std::vector<std::string> twenty = numberedLines(20);
  const std::vector<KeyCase> cases = {
      {"backspace inside a line", {"abcdef"}, {0, 1, 4}, true, {kKeyBackspace}, {0, 1, 3}, 1,
       {{1, "abdef"}}, true},
      {"backspace at column 1 goes after the text above", {"Thirteen char", "second"}, {0, 2, 1}, true,
       {kKeyBackspace}, {0, 1, 14}, 2, {{1, "Thirteen char"}, {2, "second"}}, true},
      {"backspace at column 1 of the top row scrolls", twenty, {5, 15, 1}, true, {kKeyBackspace},
       {4, 15, 8}, 20, {{19, "line 19"}, {20, "line 20"}}, false},
      {"backspace at column 1 of line 1 does nothing", {"abc"}, {0, 1, 1}, true, {kKeyBackspace},
       {0, 1, 1}, 1, {{1, "abc"}}, false},
      {"backspace onto a full line stands right of it", {std::string(50, 'f'), "x"}, {0, 2, 1}, true,
       {kKeyBackspace}, {0, 1, 51}, 2, {{1, std::string(50, 'f')}}, true},
      {"del removes the character at the cursor", {"abcdef"}, {0, 1, 3}, true, {kKeyDel}, {0, 1, 3}, 1,
       {{1, "abdef"}}, true},
      {"enter at column 1 opens a line above", five, {0, 3, 1}, true, {kKeyEnter}, {0, 4, 1}, 6,
       {{2, "line 2"}, {3, ""}, {4, "line 3"}, {6, "line 5"}}, false},
      {"enter inside a line opens one below", five, {0, 3, 20}, true, {kKeyEnter}, {0, 4, 1}, 6,
       {{3, "line 3"}, {4, ""}, {5, "line 4"}, {6, "line 5"}}, false},
      {"enter on the bottom row scrolls", twenty, {0, 15, 3}, true, {kKeyEnter}, {1, 15, 1}, 21,
       {{15, "line 15"}, {16, ""}, {17, "line 16"}}, false},
      {"F3 pulls the next line up", {"one", "two", "three"}, {0, 2, 7}, true, {kKeyF3}, {0, 2, 1}, 2,
       {{1, "one"}, {2, "three"}, {3, ""}}, false},
      {"F3 on the only line blanks it", {"only"}, {0, 1, 3}, true, {kKeyF3}, {0, 1, 1}, 1, {{1, ""}},
       false},
      // The cursor follows the poem's end up instead of staying below it.
      {"F3 on the last line moves up to the new last line", {"one", "two", "three"}, {0, 3, 4}, true,
       {kKeyF3}, {0, 2, 1}, 2, {{2, "two"}, {3, ""}}, false},
      {"F3 on the last line on the top row scrolls back", twenty, {19, 1, 1}, true, {kKeyF3},
       {18, 1, 1}, 19, {{19, "line 19"}, {20, ""}}, false},
  };
  for (const KeyCase& k : cases) runCase(k);
}

TEST(EditorKeys, CursorMoves) {
  const std::vector<std::string> twenty = numberedLines(20);
  const std::vector<std::string> forty = numberedLines(40);
  const std::vector<KeyCase> cases = {
      {"PgDn from line 5 of 20", twenty, {0, 5, 9}, true, {kKeyPgDn}, {14, 5, 1}, 20, {}, false},
      {"PgDn twice puts the last line on top", twenty, {0, 5, 9}, true, {kKeyPgDn, kKeyPgDn},
       {19, 1, 1}, 20, {}, false},
      {"PgUp from row 7 goes to the top row", twenty, {0, 7, 9}, true, {kKeyPgUp}, {0, 1, 1}, 20, {},
       true},
      {"PgUp on the top row scrolls 14 lines", forty, {20, 1, 9}, true, {kKeyPgUp}, {6, 1, 9}, 40, {},
       false},
      {"PgUp on the top row near the start goes to the top", forty, {10, 1, 9}, true, {kKeyPgUp},
       {0, 1, 9}, 40, {}, false},
      {"up onto a short line from a file", {"abcde", std::string(40, 'x')}, {0, 2, 30}, true, {kKeyUp},
       {0, 1, 6}, 2, {}, true},
      {"up on the top row scrolls", twenty, {3, 1, 2}, true, {kKeyUp}, {2, 1, 2}, 20, {}, false},
      {"down inside the window", twenty, {0, 1, 2}, true, {kKeyDown}, {0, 2, 2}, 20, {}, true},
      {"down on the bottom row scrolls", twenty, {0, 15, 2}, true, {kKeyDown}, {1, 15, 2}, 20, {}, false},
      {"down on the last line does nothing", {"a", "b"}, {0, 2, 2}, true, {kKeyDown}, {0, 2, 2}, 2, {},
       false},
      {"left at column 1 does nothing", {"abc"}, {0, 1, 1}, true, {kKeyLeft}, {0, 1, 1}, 1, {}, false},
      {"right stops at the last column", {"abc"}, {0, 1, 50}, true, {kKeyRight}, {0, 1, 50}, 1, {}, false},
      {"right moves one column", {"abc"}, {0, 1, 5}, true, {kKeyRight}, {0, 1, 6}, 1, {}, true},
      {"tab stops at the last column", {"abc"}, {0, 1, 48}, true, {kKeyTab}, {0, 1, 50}, 1, {}, false},
      {"tab moves five columns", {"abc"}, {0, 1, 3}, true, {kKeyTab}, {0, 1, 8}, 1, {}, false},
      {"end goes after the text", {"abc"}, {0, 1, 30}, true, {kKeyEnd}, {0, 1, 4}, 1, {}, false},
      {"end on a full line stays on the last column", {std::string(50, 'e')}, {0, 1, 3}, true,
       {kKeyEnd}, {0, 1, 50}, 1, {}, false},
      {"home", {"abc"}, {0, 1, 30}, true, {kKeyHome}, {0, 1, 1}, 1, {}, false},
  };
  for (const KeyCase& k : cases) runCase(k);
}

TEST(EditorKeys, WordMoves) {
  struct Case {
    std::string line;
    KeyCode key;
    int from, to;
  };
  // In "ab cd ef" the words start at 1, 4 and 7. Ctrl-Left goes to the start of the word before,
  // even from inside a word: from 8, within "ef", it goes to 4. From the blanks at 10 it goes to
  // 7. With no word before, it goes to column 1, and Ctrl-Right with no word after goes to 50.
  const std::vector<Case> cases = {
      {"ab cd ef", kKeyCtrlLeft, 7, 4},  {"ab cd ef", kKeyCtrlLeft, 8, 4},
      {"ab cd ef", kKeyCtrlLeft, 10, 7}, {"ab cd ef", kKeyCtrlLeft, 4, 1},
      {"  ab", kKeyCtrlLeft, 4, 1},      {"ab cd ef", kKeyCtrlRight, 1, 4},
      {"ab cd ef", kKeyCtrlRight, 4, 7}, {"ab cd ef", kKeyCtrlRight, 7, 50},
      // From just right of a full line there is nothing further right.
      {std::string(50, 'w'), kKeyCtrlRight, 51, 51},
      // Just right of the text counts as the blanks after the last word.
      {std::string(45, 'w') + " last", kKeyCtrlLeft, 51, 47},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    h.setPoem({c.line});
    h.editor().cursorCol = c.from;
    press(h, c.key);
    EXPECT_EQ(h.editor().cursorCol, c.to) << "'" << c.line << "' key " << c.key << " from " << c.from;
  }
}

TEST(EditorKeys, ModesAidsAndUnusedKeys) {
  ProgramHarness h;
  h.setPoem({"abc"});
  press(h, kKeyIns);
  // Insert mode is on at the start, so the first press turns it off. The aids are on at the start
  // as well.
  EXPECT_FALSE(h.editor().insertMode);
  press(h, kKeyIns);
  EXPECT_TRUE(h.editor().insertMode);
  press(h, kKeyF4);
  EXPECT_EQ(h.program->aids.aidsOn, 0);
  press(h, kKeyF4);
  EXPECT_EQ(h.program->aids.aidsOn, 1);

  h.console.clearSounds();
  press(h, kKeyEsc);
  // Esc is a key the screen knows, so it makes no sound.
  EXPECT_TRUE(h.console.sounds().empty());
  // Control codes the writing screen has no use for (10 joins lines).
  for (KeyCode unused : {0x4200 /* F8 */, 0x0F00 /* Shift-Tab */, 1, 12, 31}) {
    // Clearing inside the loop makes the count of one belong to this key alone.
    h.console.clearSounds();
    press(h, unused);
    // Asserts, because the next lines read the first sound.
    ASSERT_EQ(h.console.sounds().size(), 1u) << unused;
    EXPECT_EQ(h.console.sounds()[0].frequency, 999) << unused;
    EXPECT_EQ(h.console.sounds()[0].ticks, 1) << unused;
  }
  EXPECT_EQ(trimmed(h.line(1)), "abc");
  // None of these keys may change the text or count as typing for the automatic save.
  EXPECT_EQ(h.program->typedCount, 0);
}

TEST(EditorKeys, EndOfLineBell) {
  struct Case {
    bool insertMode;
    int bellWarning, from;
    int bells;
  };
  // With a warning of 7, a letter typed at column 43 rings and one at 42 does not, in either mode.
  // A warning of zero or less turns the bell off. With a warning of 1 it still rings on the last
  // column.
  for (Case c : {Case{true, 7, 43, 1}, Case{false, 7, 43, 1}, Case{true, 7, 42, 0},
                 Case{true, 0, 43, 0}, Case{true, -3, 43, 0}, Case{true, 1, 50, 1}}) {
    ProgramHarness h;
    h.setPoem({""});
    h.settings().bellWarning = c.bellWarning;
    h.editor().insertMode = c.insertMode;
    h.editor().cursorCol = c.from;
    press(h, 'x');
    EXPECT_EQ(static_cast<int>(h.console.sounds().size()), c.bells)
        << c.insertMode << " " << c.bellWarning << " " << c.from;
  }
}

TEST(EditorKeys, RefusedCharactersBeepAndDoNotCount) {
  struct Case {
    const char* name;
    int lineCount, col;
  };
  // A poem is full at 498 lines, and then even a character on an existing line is refused.
  for (Case c : {Case{"right of the text", 1, 51}, Case{"poem full", 498, 1}}) {
    ProgramHarness h;
    h.setPoem(numberedLines(c.lineCount));
    h.editor().cursorCol = c.col;
    const std::string before = h.line(1);
    press(h, 'x');
    EXPECT_EQ(h.console.sounds().size(), 1u) << c.name;
    EXPECT_EQ(h.console.sounds()[0].frequency, 0) << c.name;  // the bell
    // Trimmed on both sides, because press pads the line to full width even when the character is
    // refused.
    EXPECT_EQ(trimmed(h.line(1)), trimmed(before)) << c.name;
    EXPECT_EQ(h.program->typedCount, 0) << c.name;
  }
}

TEST(EditorKeys, FullPoemRefusesEnterSilently) {
  ProgramHarness h;
  h.setPoem(numberedLines(498));
  h.editor().cursorCol = 3;
  press(h, kKeyEnter);
  EXPECT_EQ(h.poem().lineCount, 498);
  EXPECT_EQ(h.editor().windowRow, 1);
  // Unlike a refused character, a refused Enter makes no sound.
  EXPECT_TRUE(h.console.sounds().empty());
  // Removing one line makes room for exactly one Enter.
  press(h, kKeyF3);
  EXPECT_EQ(h.poem().lineCount, 497);
  press(h, kKeyEnter);
  EXPECT_EQ(h.poem().lineCount, 498);
}

TEST(EditorKeys, LinesKeepTheirWidth) {
  ProgramHarness h;
  h.setPoem({"abcdef", "ghi"});
  h.editor().cursorCol = 3;
  press(h, kKeyBackspace);
  // Backspace at column 3 takes out the "b" and fills the line up again: 5 letters and 45 blanks
  // make 50. The cursor is then at 2, so the Del below removes the "c".
  EXPECT_EQ(h.line(1), "acdef" + std::string(45, ' '));
  press(h, kKeyDel);  // Del shortens the line; the next cycle pads it again
  // 4 letters and 45 blanks: one short of the width until the next key.
  EXPECT_EQ(h.line(1), "adef" + std::string(45, ' '));
  press(h, kKeyF3);
  EXPECT_EQ(h.line(1), "ghi" + std::string(47, ' '));
}

// A console that scribbles on two cells outside the cursor's line just as
// a chosen key is taken, so that a test can tell whether the cycle after
// that key repainted the whole screen.
class ScribblingConsole : public VirtualConsole {
 public:
  // Counts down with each key taken and fires on reaching zero. Left at 0 it goes straight to -1
  // and never fires.
  int keysBeforeScribble = 0;
  std::optional<RawKey> takeKey() override {
    // The key is taken first, so the marks are on the screen before the program acts on it. A call
    // that finds no key does not count.
    std::optional<RawKey> key = VirtualConsole::takeKey();
    if (key && --keysBeforeScribble == 0) {
      // One mark lies below the writing box and one on its last row, which the three-line poem of
      // the test does not reach.
      setCell(22, 40, Cell{'#', 0x07});
      setCell(19, 30, Cell{'#', 0x1F});
    }
    return key;
  }
};

TEST(EditorKeys, OnlyTheCursorsLineIsReprinted) {
  struct Case {
    const char* name;
    KeyCode key;
    bool fullRepaint;
  };
  const std::vector<Case> cases = {
      {"left", kKeyLeft, false},      {"right", kKeyRight, false},   {"up", kKeyUp, false},
      {"down", kKeyDown, false},      {"typed", 'q', false},         {"backspace", kKeyBackspace, false},
      {"del", kKeyDel, false},        {"pgup", kKeyPgUp, false},     {"esc", kKeyEsc, true},
      {"F4", kKeyF4, true},           {"enter", kKeyEnter, true},    {"F3", kKeyF3, true},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    ScribblingConsole console;
    // Puts this console in place of the harness's own, so the keys below go to it and the screen
    // is read from it.
    h.usePlatform(console, h.files);
    h.setPoem({"first line", "second line", "third line"});
    // Move to line 2, column 3, then the key under test.
    console.keyCode(kKeyDown).keyCode(kKeyRight).keyCode(kKeyRight).keyCode(c.key);
    // Three cursor moves and then the key under test, which is the fourth.
    console.keysBeforeScribble = 4;
    h.resume();
    // A mark that is still there was not painted over, so only part of the screen was reprinted
    // after the key.
    const bool repainted = console.byteAt(22, 40) != '#';
    EXPECT_EQ(repainted, c.fullRepaint) << c.name << "\n" << console.dump();
    EXPECT_EQ(console.byteAt(19, 30) != '#', c.fullRepaint) << c.name;
  }
}

TEST(EditorKeys, ReprintShowsTheChangedLine) {
  ProgramHarness h;
  h.setPoem({"abc"});
  // Typing at column 2 gives "aXYbc" with the cursor at 4. Left goes back to 3 and Del removes the
  // "Y", leaving "aXbc".
  h.console.keyCode(kKeyRight).type("XY").keyCode(kKeyLeft).keyCode(kKeyDel);
  h.resume();
  EXPECT_EQ(h.console.text(5, 16, 6), "aXbc  ");
  // Column 1 is screen column 16, so column 3 is 18.
  EXPECT_EQ(h.console.cursor().col, 16 + 2);
}

TEST(EditorKeys, FullPoemWarningComesAndGoes) {
  ProgramHarness h;
  h.setPoem(numberedLines(498));
  h.resume();
  const std::string warning = "All lines are used.  Delete a line with F3 before writing more.";
  const int length = static_cast<int>(warning.size());
  EXPECT_EQ(h.console.text(21, 10, length), warning);
  EXPECT_EQ(h.console.attr(21, 10), 0x9A);  // blinking light green on blue
  // The warning starts in column 10, so this is its last cell; checking both ends shows that the
  // colour covers all of it.
  EXPECT_EQ(h.console.attr(21, 9 + length), 0x9A);

  // A second program starts from the same full poem, so its screen shows what is left after F3 has
  // freed a line.
  ProgramHarness after;
  after.setPoem(numberedLines(498));
  after.console.keyCode(kKeyF3);
  after.resume();
  EXPECT_EQ(after.poem().lineCount, 497);
  EXPECT_EQ(after.console.text(21, 10, length), std::string(static_cast<std::size_t>(length), ' '));
  // Both the letters and the blinking colour have to go, at both ends of the message.
  EXPECT_EQ(after.console.attr(21, 10), 0x07);
  EXPECT_EQ(after.console.attr(21, 9 + length), 0x07);
}

}  // namespace
}  // namespace lyra
