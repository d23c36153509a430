// Find and replace on the writing screen: the row-21 questions, case
// folding, wrapping once round the poem, the found text in reverse colours,
// a replacement too wide for the line, one undo step for a whole replace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "editor/TextSearch.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::poemTextUtf8;

// On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased and
// the result is empty.
std::string noticeRow(ProgramHarness& h) {
  std::string text = h.console.utf8Text(21, 2, 78);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

PoemBuffer poemOf(const std::vector<std::u32string>& lines) {
  PoemBuffer poem;
  poem.create(50);
  // Poem lines count from 1, so the first string goes to lines[1].
  for (std::size_t i = 0; i < lines.size(); ++i) poem.lines[i + 1] = lines[i];
  poem.lineCount = static_cast<int>(lines.size());
  return poem;
}

TEST(TextSearch, FoldsCaseAndWrapsOnceRoundThePoem) {
  const PoemBuffer poem = poemOf({U"L'été est là", U"the rose, the ROSE", U"STRASSE und Straße", U"end"});
  struct Case {
    const char* what;
    std::u32string text;
    bool forward;
    int line, col;
    // Line, column and length of the match, with line and column counted from 1 as for the cursor;
    // nullopt when the text is nowhere in the poem.
    std::optional<TextMatch> found;
  };
  // The length is that of the text in the poem, not of the text asked for: "strasse" has seven
  // letters but matches the six of "Straße" at column 13. Forward, a match starting at the cursor
  // counts. Backward it does not: from column 15, where "ROSE" starts, the search gives the "rose"
  // at column 5.
  const Case cases[] = {
      {"accented capitals find small letters", U"ÉTÉ", true, 1, 1, TextMatch{1, 3, 3}},
      {"forward from the cursor, inclusive", U"rose", true, 2, 5, TextMatch{2, 5, 4}},
      {"the next one ignores case", U"rose", true, 2, 6, TextMatch{2, 15, 4}},
      {"wraps past the end to the start", U"été", true, 3, 1, TextMatch{1, 3, 3}},
      {"wraps to the cursor's own line, before the cursor", U"the", true, 2, 2, TextMatch{2, 11, 3}},
      {"only match, found again from just after it", U"end", true, 4, 2, TextMatch{4, 1, 3}},
      {"full folding: ss finds ß", U"strasse", true, 3, 2, TextMatch{3, 13, 6}},
      {"backward finds the one before", U"rose", false, 2, 15, TextMatch{2, 5, 4}},
      {"backward wraps past the start", U"end", false, 1, 1, TextMatch{4, 1, 3}},
      {"not found", U"lily", true, 1, 1, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto found = k.forward ? findForward(poem, k.text, k.line, k.col) : findBackward(poem, k.text, k.line, k.col);
    EXPECT_EQ(found, k.found);
  }
}

std::vector<std::string> rosesEveryTenLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back(i % 10 == 0 ? "a rose here" : "line " + std::to_string(i));
  return lines;
}

TEST(FindKeys, FindShowsTheTextInReverse) {
  ProgramHarness h;
  h.setPoem(rosesEveryTenLines());
  // Keys are only queued here; resume runs the writing screen over them.
  h.console.keyCode(kKeyCtrlF).type("ROSE\r");
  h.resume();
  EXPECT_EQ(h.editor().currentLine(), 10);
  EXPECT_EQ(h.editor().cursorCol, 3);
  const Settings& s = h.settings();
  const int row = 5 + 10 - 1 - h.editor().topOffset;
  EXPECT_EQ(h.console.attr(row, 18), attributeOf(s.backColor, s.textColor));  // "rose"
  EXPECT_EQ(h.console.attr(row, 21), attributeOf(s.backColor, s.textColor));
  // The cell just after the match is back in the normal colours, so the reversed stretch is
  // exactly four wide.
  EXPECT_EQ(h.console.attr(row, 22), attributeOf(s.textColor, s.backColor));
  EXPECT_EQ(h.console.cursor().row, row);
  EXPECT_EQ(h.console.cursor().col, 18);
}

TEST(FindKeys, NextAndPreviousWrapRoundThePoem) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    int line;
  };
  const Case cases[] = {
      {"next", {kKeyCtrlG}, 20},
      {"next, wrapping past the end", {kKeyCtrlG, kKeyCtrlG, kKeyCtrlG}, 10},
      {"previous, wrapping past the start", {kKeyCtrlP}, 30},
      {"previous after next", {kKeyCtrlG, kKeyCtrlP}, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(rosesEveryTenLines());
    h.console.keyCode(kKeyCtrlF).type("rose\r");
    for (KeyCode key : k.keys) h.console.keyCode(key);
    h.resume();
    EXPECT_EQ(h.editor().currentLine(), k.line);
    const int top = h.editor().topOffset;
    // The window shows 15 lines, topOffset + 1 to topOffset + 15.
    EXPECT_TRUE(top < k.line && k.line <= top + 15);  // in view
  }
}

TEST(FindKeys, NotFoundIsToldOnRow21) {
  ProgramHarness h;
  h.setPoem(rosesEveryTenLines());
  h.console.keyCode(kKeyCtrlF).type("tulip\r");
  h.resume();
  EXPECT_EQ(noticeRow(h), "Not found: tulip");
  // A failed search leaves the cursor where it was.
  EXPECT_EQ(h.editor().currentLine(), 1);
}

TEST(FindKeys, FindAsksOnRow21WithAVisibleCursor) {
  ProgramHarness h;
  h.setPoem({"été"});
  // No Enter follows, so the screen is left with the question still open.
  h.console.keyCode(kKeyCtrlF).typeUtf8("\xC3\x89T");
  h.resume();
  EXPECT_EQ(h.console.utf8Text(21, 2, 8), "Find: \xC3\x89T");
  EXPECT_TRUE(h.console.cursor().visible);
  EXPECT_EQ(h.console.cursor().row, 21);
  // The question starts in column 2 and "Find: " takes six cells, so the two letters fill columns
  // 8 and 9 and the cursor waits in 10. The accented capital is two bytes but one cell.
  EXPECT_EQ(h.console.cursor().col, 10);
}

TEST(FindKeys, TextPastedIntoThePromptIsTypedUpToItsLineEnd) {
  ProgramHarness h;
  h.setPoem({"one", "the rose", "three"});
  // The second pasted line must not reach the prompt. The Enter key after the paste is what starts
  // the search.
  h.console.keyCode(kKeyCtrlF).paste("ros\x01e\nsecond line").key('\r');
  h.resume();
  EXPECT_EQ(h.editor().currentLine(), 2);
  EXPECT_EQ(h.editor().cursorCol, 5);
}

struct ReplaceCase {
  const char* what;
  // Each "\r" closes one of the two questions, and the letters after the second answer the matches
  // in turn.
  std::string answers;  // after Ctrl-R: find, replacement, then the keys at the matches
  std::vector<std::string> after;
  std::string notice;
};

TEST(ReplaceKeys, AsksAtEachMatchAndIsOneUndoStep) {
  const std::vector<std::string> poem = {"Anna wrote to anna", "and ANNA", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx anna"};
  const ReplaceCase cases[] = {
      {"yes, no, then all the rest", "anna\rJoanna\rYNA",
       {"Joanna wrote to anna", "and Joanna", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx anna"},
       "2 replaced, 1 left: the line would be too wide"},
      {"Esc stops", "anna\rBea\rY\x1b", {"Bea wrote to anna", "and ANNA", poem[2]}, "1 replaced"},
      {"all, shorter", "anna\rAl\rA", {"Al wrote to Al", "and Al", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx Al"},
       "4 replaced"},
      {"nothing found", "tulip\rrose\r", poem, "Not found: tulip"},
  };
  for (const ReplaceCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(poem);
    h.console.keyCode(kKeyCtrlR).type(k.answers);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.after);
    EXPECT_EQ(noticeRow(h), k.notice);
    // A single Ctrl-Z has to bring back every replaced line, four matches on three lines in the
    // longest case.
    h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), poem);
  }
}

TEST(ReplaceKeys, TheQuestionShowsTheMatchAndWhereItStands) {
  ProgramHarness h;
  h.setPoem({"one", "two and anna"});
  h.console.keyCode(kKeyCtrlR).type("ANNA\rBea\r");
  h.resume();  // stops at the question
  EXPECT_EQ(h.console.text(21, 2, 20), "Replace?  Y - yes,  ");
  EXPECT_EQ(h.console.text(1, 65, 13), " Row 2 Col 9 ");
  const Settings& s = h.settings();
  EXPECT_EQ(h.console.attr(6, 24), attributeOf(s.backColor, s.textColor));
  EXPECT_EQ(h.console.attr(6, 23), attributeOf(s.textColor, s.backColor));
}

}  // namespace
}  // namespace lyra
