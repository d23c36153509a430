// Text pasted into the terminal (bracketed paste): one change that loses
// nothing. Long lines split at blanks as Retrieve splits them, tabs become
// blanks, controls and wide characters are left out and counted, and a
// paste the poem has no room for is not inserted at all.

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

const std::string kTenWords = "word word word word word word word word word word";

struct PasteCase {
  const char* what;
  std::vector<std::string> poem;
  std::vector<KeyCode> before;  // keys before the paste
  std::string pasted;
  std::vector<std::string> after;
  CursorPlace cursor;
  std::string notice;  // row 21 from column 2, without trailing blanks
};

TEST(TerminalPaste, WholeBufferAfterThePasteAndAfterUndo) {
  std::string twoHundred;
  for (int i = 0; i < 40; ++i) twoHundred += i ? " word" : "word";
  const PasteCase cases[] = {
      {"three lines into a nearly full line",
       {"Twas brillig and the slithy toves did", "Beware the Jabberwock"},
       {kKeyEnd},
       " gyre and gimble in the wabe:\nAll mimsy were the borogoves,\nAnd the mome raths outgrabe.",
       {"Twas brillig and the slithy toves did gyre and", "gimble in the wabe:", "All mimsy were the borogoves,",
        "And the mome raths outgrabe.", "Beware the Jabberwock"},
       {4, 29},
       "Pasted: split 1 long line to fit"},
      {"a line of 200 characters", {""}, {}, twoHundred, {kTenWords, kTenWords, kTenWords, kTenWords}, {4, 50},
       "Pasted: split 1 long line to fit"},
      {"the rest of the line follows the last pasted line", {"ab"}, {kKeyRight},
       "1\n2", {"a1", "2b"}, {2, 2}, ""},
      {"CR LF, CR and LF all end lines", {""}, {}, "a\r\nb\rc\nd\n\re", {"a", "b", "c", "d", "", "e"}, {6, 2}, ""},
      {"a paste ending in a line end goes above the text", {"text"}, {}, "new\n", {"new", "text"}, {2, 1}, ""},
      {"tabs to the next Tab stop, the first line from the cursor", {"ab"}, {kKeyEnd}, "\tx\n\ty",
       {"ab   x", "     y"}, {2, 7}, ""},
      {"controls and wide characters are left out and counted", {""}, {},
       "a\x01" "b\x7f" "c\xE6\xBC\xA2" "d\xFF", {"abcd"}, {1, 5},
       "Pasted: left out 4 characters (controls or wide)"},
      {"decomposed accents are composed", {""}, {}, "e\xCC\x81t\xC3\xA9", {"\xC3\xA9t\xC3\xA9"}, {1, 4}, ""},
  };
  for (const PasteCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(k.poem);
    for (KeyCode key : k.before) h.console.keyCode(key);
    h.console.paste(k.pasted);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.after);
    EXPECT_EQ(h.editor().currentLine(), k.cursor.line);
    EXPECT_EQ(h.editor().cursorCol, k.cursor.col);
    std::string notice = h.console.text(21, 2, 78);
    notice.erase(notice.find_last_not_of(' ') + 1);
    EXPECT_EQ(notice, k.notice);

    h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.poem);
    EXPECT_EQ(h.console.text(21, 2, 78), std::string(78, ' '));  // the next key took the notice away
  }
}

TEST(TerminalPaste, NothingGoesInPastTheLineLimit) {
  ProgramHarness h;
  h.settings().maxLines = 10;  // the poem may have 8 lines
  h.setPoem({"1", "2", "3", "4", "5", "6"});
  h.console.paste("a\nb\nc\nd");
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(h.console.text(21, 2, 45), "Not pasted: it needs 3 more lines, and 2 free");
  EXPECT_FALSE(h.console.sounds().empty());

  h.console.paste("a\nb\nc");  // exactly fills the poem
  h.resume();
  EXPECT_EQ(h.poem().lineCount, 8);

  // At the limit the notice keeps its row until the next key; then the
  // warning that all lines are used is back.
  h.console.keyCode(kKeyDown).paste("x\ny").keyCode(kKeyHome);
  h.resume();
  EXPECT_EQ(h.console.text(21, 10, 19), "All lines are used.");
  h.console.keyCode(kKeyDown).paste("x\ny");
  h.resume();
  EXPECT_EQ(h.console.text(21, 2, 45), "Not pasted: it needs 1 more line, and 0 free ");
}

TEST(TerminalPaste, CountsItsCharactersForTheAutoSave) {
  ProgramHarness h;
  h.settings().autoSaveCount = 10;
  h.setPoem({""});
  h.console.type("ab").paste("0123456789\nxy");
  h.resume();
  // The save came after the paste went in: the file holds all of it.
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM").substr(0, 12), "ab0123456789");
  EXPECT_EQ(h.program->typedCount, 0);
}

}  // namespace
}  // namespace lyra
