// Marking, cutting, copying and pasting whole lines, and joining and
// splitting lines: what each does to the poem, its limits, and its undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::poemTextUtf8;

const std::vector<std::string> kStanzas = {"one", "two", "three", "four", "five"};

TEST(LineMarks, ShownInReverseAndClearedByAnyOtherKey) {
  ProgramHarness h;
  h.setPoem(kStanzas);
  h.console.keyCode(kKeyDown).keyCode(kKeyShiftDown).keyCode(kKeyShiftDown);
  h.resume();
  const Settings& s = h.settings();
  const int reverse = attributeOf(s.backColor, s.textColor);
  const int normal = attributeOf(s.textColor, s.backColor);
  EXPECT_EQ(h.console.attr(5, 16), normal);   // line 1
  EXPECT_EQ(h.console.attr(6, 16), reverse);  // lines 2..4, the whole width
  EXPECT_EQ(h.console.attr(8, 65), reverse);
  EXPECT_EQ(h.console.attr(9, 16), normal);
  EXPECT_EQ(h.editor().currentLine(), 4);

  h.console.keyCode(kKeyEsc);
  h.resume();
  EXPECT_EQ(h.console.attr(6, 16), normal);
  // Lines count from 1, so an anchor of 0 can mean that nothing is marked.
  EXPECT_EQ(h.editor().markAnchor, 0);
}

TEST(LineMarks, CtrlKLetsThePlainKeysMark) {
  ProgramHarness h;
  h.setPoem(kStanzas);
  h.console.keyCode(kKeyDown).keyCode(kKeyCtrlK).keyCode(kKeyDown).keyCode(kKeyDown).keyCode(kKeyCtrlX);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), (std::vector<std::string>{"one", "five"}));
  // Once unmarked, Down moves again.
  h.console.keyCode(kKeyCtrlK).keyCode(kKeyEsc).keyCode(kKeyDown);
  h.resume();
  EXPECT_EQ(h.editor().markAnchor, 0);
  EXPECT_EQ(h.editor().currentLine(), 2);
}

struct LinesCase {
  const char* what;
  std::vector<KeyCode> keys;
  std::vector<std::string> after;
  int cursorLine;
};

TEST(LineClipboard, CutCopyAndPasteMoveLinesAndUndoInOneStep) {
  const LinesCase cases[] = {
      {"cut the current line", {kKeyDown, kKeyCtrlX}, {"one", "three", "four", "five"}, 2},
      {"cut marked lines upwards", {kKeyDown, kKeyDown, kKeyShiftUp, kKeyCtrlX}, {"one", "four", "five"}, 2},
      {"move a stanza: cut, then paste above another line",
       {kKeyShiftDown, kKeyCtrlX, kKeyDown, kKeyDown, kKeyCtrlV},
       {"three", "four", "one", "two", "five"}, 5},
      {"copy and paste twice", {kKeyCtrlC, kKeyDown, kKeyCtrlV, kKeyCtrlV},
       {"one", "one", "one", "two", "three", "four", "five"}, 4},
      {"cut every line leaves one empty line",
       {kKeyShiftPgDn, kKeyShiftDown, kKeyShiftDown, kKeyShiftDown, kKeyShiftDown, kKeyCtrlX}, {""}, 1},
  };
  for (const LinesCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(kStanzas);
    for (KeyCode key : k.keys) h.console.keyCode(key);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.after);
    EXPECT_EQ(h.editor().currentLine(), k.cursorLine);
    EXPECT_EQ(h.editor().markAnchor, 0);
    // No case makes more than two changes, so the third Ctrl-Z also shows that undo with nothing
    // left to take back keeps the poem as it is.
    for (int i = 0; i < 3; ++i) h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), kStanzas);
  }
}

TEST(LineClipboard, KeepsTheTextExactlyAndOffersItToTheSystemClipboard) {
  ProgramHarness h;
  h.setPoemText({U"  été — indented", U"wide line of forty characters, near full"});
  h.console.keyCode(kKeyShiftDown).keyCode(kKeyCtrlC);
  h.resume();
  EXPECT_EQ(h.console.offeredClipboard(), "  \xC3\xA9t\xC3\xA9 \xE2\x80\x94 indented\nwide line of forty characters, near full\n");

  // Narrower box since: the kept line wider than it is split as Retrieve splits.
  h.settings().screenWidth = 30;
  // The window's columns come from the width, so a direct change to the setting needs them
  // computed again before the paste.
  computeBoxColumns(h.settings().screenWidth, h.program->window);
  h.console.keyCode(kKeyCtrlV);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h)[0], "  \xC3\xA9t\xC3\xA9 \xE2\x80\x94 indented");
  EXPECT_EQ(poemTextUtf8(h)[1], "wide line of forty characters,");
  EXPECT_EQ(poemTextUtf8(h)[2], "near full");
}

TEST(LineClipboard, PasteRefusedPastTheLineLimit) {
  ProgramHarness h;
  // A setting of 10 lets the poem hold 8 lines. Seven are in use, and the two copied lines need
  // more than the one left, so neither goes in.
  h.settings().maxLines = 10;
  h.setPoem({"1", "2", "3", "4", "5", "6", "7"});
  h.console.keyCode(kKeyShiftDown).keyCode(kKeyCtrlC).keyCode(kKeyCtrlV);
  h.resume();
  EXPECT_EQ(h.poem().lineCount, 7);
  EXPECT_EQ(h.console.text(21, 2, 45), "Not pasted: it needs 2 more lines, and 1 free");
}

struct JoinSplitCase {
  const char* what;
  std::vector<std::string> poem;
  std::vector<KeyCode> keys;
  std::vector<std::string> after;
  CursorPlace cursor;
  bool bell;
};

TEST(JoinSplit, JoinAndSplitWithinTheirLimits) {
  // With the blank between them, 45 and 5 characters make 51, one more than the 50 text columns
  // from 16 to 65.
  const std::string fortyFive(45, 'x');
  // After a join the cursor stands where the second line's text begins: "roses are" has 9
  // characters and the blank is the 10th, so "red" starts at column 11. An empty second line adds
  // no blank, which gives column 6 after "roses".
  const JoinSplitCase cases[] = {
      {"join puts one blank between", {"roses are", "red", "violets"}, {kKeyCtrlJ}, {"roses are red", "violets"},
       {1, 11}, false},
      {"join with an empty line", {"roses", "", "red"}, {kKeyCtrlJ}, {"roses", "red"}, {1, 6}, false},
      {"join refused when too wide", {fortyFive, "abcde"}, {kKeyCtrlJ}, {fortyFive, "abcde"}, {1, 1}, true},
      {"join refused on the last line", {"only"}, {kKeyCtrlJ}, {"only"}, {1, 1}, true},
      {"split at the cursor", {"roses are red", "x"}, {kKeyCtrlRight, kKeyCtrlB}, {"roses", "are red", "x"},
       {2, 1}, false},
  };
  for (const JoinSplitCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(k.poem);
    for (KeyCode key : k.keys) h.console.keyCode(key);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.after);
    EXPECT_EQ(h.editor().currentLine(), k.cursor.line);
    EXPECT_EQ(h.editor().cursorCol, k.cursor.col);
    EXPECT_EQ(!h.console.sounds().empty(), k.bell);
    // A refused join or split changed nothing, so here Ctrl-Z must find nothing to undo.
    h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.poem);
  }
}

TEST(JoinSplit, SplitRefusedAtTheLineLimit) {
  ProgramHarness h;
  h.settings().maxLines = 5;
  h.setPoem({"a b", "c", "d"});
  // Right puts the cursor between "a" and "b", where a split would be possible if a fourth line
  // were allowed.
  h.console.keyCode(kKeyRight).keyCode(kKeyCtrlB);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), (std::vector<std::string>{"a b", "c", "d"}));
  EXPECT_FALSE(h.console.sounds().empty());
}

}  // namespace
}  // namespace lyra
