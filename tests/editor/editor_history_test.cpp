// Undo and redo on the writing screen: each kind of change is one step (a
// typed word, a run of Backspaces or Dels, Enter, F3, Retrieve, New), the
// cursor goes back to where the step was, and redo brings it again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "state/History.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::poemTextUtf8;

struct UndoCase {
  const char* what;
  std::vector<std::string> poem;
  // A plain function pointer is enough because the lambdas capture nothing. They only queue keys,
  // which resume then plays.
  void (*keys)(VirtualConsole&);
  std::vector<std::string> after;      // after the keys
  std::vector<std::string> undoneOnce;  // after one Ctrl-Z
  CursorPlace cursorUndone;             // where that Ctrl-Z puts the cursor
};

TEST(EditHistory, EachKindOfChangeIsOneStep) {
  // The blank belongs to the word before it: "hello world" typed before "abc" goes back to "hello
  // abc", with the cursor at 7. A run of Backspaces goes back to column 7, where the run began.
  // After two Dels and an X, one undo takes away only the X. The combining accent joins the "e"
  // before it, and the "t" stays in the same step.
  const UndoCase cases[] = {
      {"a blank ends a typed word", {"abc"}, [](VirtualConsole& c) { c.type("hello world"); },
       {"hello worldabc"}, {"hello abc"}, {1, 7}},
      {"a pause of a second ends it", {""}, [](VirtualConsole& c) { c.type("ab").wait(1500).type("cd"); },
       {"abcd"}, {"ab"}, {1, 3}},
      {"a cursor move ends it", {""},
       [](VirtualConsole& c) { c.type("ab").keyCode(kKeyLeft).keyCode(kKeyRight).type("cd"); }, {"abcd"}, {"ab"},
       {1, 3}},
      {"Backspaces are one step", {"abcdef"},
       [](VirtualConsole& c) { c.keyCode(kKeyEnd).key(8).key(8).key(8); }, {"abc"}, {"abcdef"}, {1, 7}},
      {"Dels are one step, typing after them another", {"abcdef"},
       [](VirtualConsole& c) { c.keyCode(kKeyDel).keyCode(kKeyDel).type("X"); }, {"Xcdef"}, {"cdef"}, {1, 1}},
      {"Enter", {"one", "two"}, [](VirtualConsole& c) { c.keyCode(kKeyRight).key('\r'); }, {"one", "", "two"},
       {"one", "two"}, {1, 2}},
      {"F3 in the middle", {"one", "two", "three"}, [](VirtualConsole& c) { c.keyCode(kKeyDown).keyCode(kKeyF3); },
       {"one", "three"}, {"one", "two", "three"}, {2, 1}},
      {"F3 on the last line", {"one", "two"}, [](VirtualConsole& c) { c.keyCode(kKeyDown).keyCode(kKeyF3); },
       {"one"}, {"one", "two"}, {2, 1}},
      {"two F3 are two steps", {"a", "b", "c"}, [](VirtualConsole& c) { c.keyCode(kKeyF3).keyCode(kKeyF3); },
       {"c"}, {"b", "c"}, {1, 1}},
      {"an accent joins the letter's step", {""},
       [](VirtualConsole& c) { c.type(U"e\u0301t"); }, {"\xC3\xA9t"}, {""}, {1, 1}},
  };
  for (const UndoCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(k.poem);
    k.keys(h.console);
    h.resume();
    // Asserts, since the undo checks below mean nothing if the keys led to another poem.
    ASSERT_EQ(poemTextUtf8(h), k.after);

    h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.undoneOnce);
    EXPECT_EQ(h.editor().currentLine(), k.cursorUndone.line);
    EXPECT_EQ(h.editor().cursorCol, k.cursorUndone.col);

    // Undo everything, then redo everything.
    for (int i = 0; i < 10; ++i) h.console.keyCode(kKeyCtrlZ);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.poem.empty() ? std::vector<std::string>{""} : k.poem);
    for (int i = 0; i < 10; ++i) h.console.keyCode(kKeyCtrlY);
    h.resume();
    EXPECT_EQ(poemTextUtf8(h), k.after);
  }
}

TEST(EditHistory, NothingToUndoRingsAndANewChangeClearsRedo) {
  ProgramHarness h;
  h.setPoem({"abc"});
  h.console.keyCode(kKeyCtrlZ);
  h.resume();
  // Setting up the poem is not itself a step, so the first Ctrl-Z finds nothing and makes one
  // sound.
  EXPECT_EQ(h.console.sounds().size(), 1u);

  h.console.type("x").keyCode(kKeyCtrlZ).keyCode(kKeyHome).type("y").keyCode(kKeyCtrlY);
  // The keys are queued but not yet played, so this drops only the sound of the first part.
  h.console.clearSounds();
  h.resume();
  // The "x" was undone and then "y" typed, which ends the chance to redo the "x". Ctrl-Y adds
  // nothing and rings.
  EXPECT_EQ(poemTextUtf8(h), std::vector<std::string>{"yabc"});
  EXPECT_EQ(h.console.sounds().size(), 1u);  // nothing to redo
}

TEST(EditHistory, UndoIsNotTypingForTheAutoSave) {
  ProgramHarness h;
  h.settings().autoSaveCount = 3;
  h.setPoem({""});
  // Two letters are typed and then undone, redone and undone. If any of those three counted as
  // typing, the count would reach 3 and save the file.
  h.console.type("ab").keyCode(kKeyCtrlZ).keyCode(kKeyCtrlY).keyCode(kKeyCtrlZ);
  h.resume();
  EXPECT_EQ(h.program->typedCount, 2);
  EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM"));
}

TEST(EditHistory, UndoScrollsTheWindowToTheStep) {
  ProgramHarness h;
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("line " + std::to_string(i));
  h.setPoem(lines);
  h.console.keyCode(kKeyF3);
  for (int i = 0; i < 3; ++i) h.console.keyCode(kKeyPgDn);
  h.console.keyCode(kKeyCtrlZ);
  h.resume();
  EXPECT_EQ(h.line(1).substr(0, 6), "line 1");
  EXPECT_EQ(h.editor().topOffset, 0);
  EXPECT_EQ(h.editor().windowRow, 1);
  EXPECT_EQ(h.console.text(5, 16, 6), "line 1");
}

TEST(EditHistory, NewAndRetrieveAreUndoneWithTheNameAndEncoding) {
  ProgramHarness h;
  h.poemDir.write("OTHER.POM", "caf\x82\r\n");  // code page 437
  h.setPoem({"my draft", "second line"});
  h.settings().fileName = "DRAFT";
  // The menu's New leaves an empty poem under the name WORKFILE.
  h.console.alt().type("NY");
  h.resume();
  ASSERT_EQ(poemTextUtf8(h), std::vector<std::string>{""});
  ASSERT_EQ(h.settings().fileName, "WORKFILE");

  h.console.keyCode(kKeyCtrlZ);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), (std::vector<std::string>{"my draft", "second line"}));
  EXPECT_EQ(h.settings().fileName, "DRAFT");

  // Kept for comparison: undoing the load must bring back this encoding along with the text and
  // the name.
  const PoemEncoding draftEncoding = h.poem().encoding;
  // Loads the other file over the draft. Its byte 0x82 has to arrive as an accented "e".
  h.console.alt().type("LY").type("OTHER").key('\r');
  h.resume();
  ASSERT_EQ(poemTextUtf8(h), std::vector<std::string>{"caf\xC3\xA9"});
  ASSERT_EQ(h.settings().fileName, "OTHER");
  const PoemEncoding otherEncoding = h.poem().encoding;

  h.console.keyCode(kKeyCtrlZ);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), (std::vector<std::string>{"my draft", "second line"}));
  EXPECT_EQ(h.settings().fileName, "DRAFT");
  EXPECT_TRUE(h.poem().encoding == draftEncoding);

  // Redo has to carry the same three things forward again: text, name and encoding.
  h.console.keyCode(kKeyCtrlY);
  h.resume();
  EXPECT_EQ(poemTextUtf8(h), std::vector<std::string>{"caf\xC3\xA9"});
  EXPECT_EQ(h.settings().fileName, "OTHER");
  EXPECT_TRUE(h.poem().encoding == otherEncoding);
}

TEST(EditHistory, UndoAfterDeletePoemBringsThePoemBackInMemory) {
  ProgramHarness h;
  h.poemDir.write("GONE.POM", "kept line\r\n");
  h.setPoem({"kept line"});
  h.settings().fileName = "GONE";
  h.console.alt().type("DYY ").keyCode(kKeyCtrlZ);
  h.resume();
  // Undo restores the poem and its name in memory only; the deleted file does not come back.
  EXPECT_FALSE(h.poemDir.exists("GONE.POM"));
  EXPECT_EQ(poemTextUtf8(h), std::vector<std::string>{"kept line"});
  EXPECT_EQ(h.settings().fileName, "GONE");
}

TEST(EditHistory, OldestStepsGoFirstBeyondTheMemoryKept) {
  PoemBuffer poem;
  poem.create(500);
  EditHistory history;
  const PoemLine wide(5000, U'x');
  for (int i = 0; i < 1000; ++i) {
    // The step has to be taken before the line changes and recorded after it, so that both states
    // are known.
    EditStep step = EditHistory::before(poem, 1, 1, {1, 1});
    poem.lines[1] = i % 2 ? wide : PoemLine(U"short");
    // Times 5000 apart keep the steps separate; changes close together could join into one.
    history.record(std::move(step), poem, 1, {1, 1}, i * 5000LL);
  }
  // The limit is on bytes. Old steps must have gone, but well over a hundred must still be there.
  EXPECT_LE(history.bytesKept(), EditHistory::kMostBytes);
  EXPECT_LT(history.steps(), 1000u);
  EXPECT_GT(history.steps(), 100u);

  EditHistory small;
  for (int i = 0; i < 1500; ++i) {
    EditStep step = EditHistory::before(poem, 2, 1, {2, 1});
    // The letter runs through 20 values, so each change differs from the one before it.
    poem.lines[2] = PoemLine(U"v") + static_cast<char32_t>(U'a' + i % 20);
    small.record(std::move(step), poem, 1, {2, 1}, i * 5000LL);
  }
  EXPECT_EQ(small.steps(), 1500u);  // small steps: far more than 1000 kept
}

}  // namespace
}  // namespace lyra
