// F8 on the whole program: the walk once round the poem from the cursor,
// the word in reverse colours with its suggestions below the box,
// replacing, accepting, adding to the word list, stopping, and the notes.
#include <gtest/gtest.h>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WordBookFixtures.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF8 = 0x42;

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A notice of the writing screen on row 21, without the blanks around it.
std::string noticeOf(const VirtualConsole& console) {
  std::string text = trimmed(console.rowText(21));
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

class SpellingWalkTest : public ::testing::Test {
 protected:
  SpellingWalkTest() {
    test::writeDictionary(h.systemBooks.path(), "en_US", test::kFixtureAffix, test::fixtureWords());
  }
  // Runs the poem from the writing screen with the keys scripted so far.
  void run(const std::vector<std::string>& poem) {
    h.setPoem(poem);
    h.resume();
  }
  std::string note() const { return noticeOf(h.console); }

  ProgramHarness h;
};

TEST_F(SpellingWalkTest, TheWordShowsInReverseWithItsSuggestionsBelowTheBox) {
  h.console.extended(kF8);
  run({"the brite star", "teh night"});
  const VirtualConsole& c = h.console;
  const Settings& s = h.settings();
  // Line 1, column 5 of the text: screen row 5, column 16 + 4.
  EXPECT_EQ(c.text(5, 20, 5), "brite");
  for (int col = 20; col < 25; ++col) EXPECT_EQ(c.attr(5, col), attributeOf(s.backColor, s.textColor)) << col;
  EXPECT_EQ(c.attr(5, 16), attributeOf(s.textColor, s.backColor));
  EXPECT_EQ(c.attr(5, 25), attributeOf(s.textColor, s.backColor));
  EXPECT_EQ(c.cursor().row, 5);
  EXPECT_EQ(c.cursor().col, 20);
  EXPECT_EQ(trimmed(c.text(1, 65, 16)), " Row 1 Col 5");  // the indicator follows the word
  EXPECT_EQ(trimmed(c.rowText(21)), " Not in the dictionary: \"brite\"");
  EXPECT_EQ(c.text(22, 2, 8), "1 bright") << h.screen();
  EXPECT_EQ(trimmed(c.rowText(24)), " 1-9 replace  A accept  I add to my words  Space or S next  Esc stop");
  EXPECT_EQ(c.attr(24, 80), attributeOf(s.textColor, s.backColor));  // the panel spans its rows
}

TEST_F(SpellingWalkTest, ADigitReplacesTheWordInItsCaseAndTheNoteCountsAtTheEnd) {
  h.console.extended(kF8).key('1').key(' ');
  run({"Teh star", "the nite"});
  EXPECT_EQ(trimmed(h.line(1)), "The star");
  EXPECT_EQ(trimmed(h.line(2)), "the nite");
  EXPECT_EQ(note(), "Spelling checked: 2 words not found, 1 changed.");
  // The note stays until a key, which the writing screen then acts on;
  // the panel's rows come back as the writing screen has them.
  h.console.key('x');
  h.resume();
  EXPECT_EQ(trimmed(h.line(1)), "xThe star");
  EXPECT_EQ(note(), "");
  EXPECT_EQ(h.console.text(22, 1, 8), "Alt-Menu");
  EXPECT_EQ(trimmed(h.console.rowText(24)), "");
}

TEST_F(SpellingWalkTest, EachReplacementIsOneStepOfUndo) {
  h.console.extended(kF8).key('1').key('1').key(kKeyCtrlZ);
  run({"teh nite sky"});
  EXPECT_EQ(trimmed(h.line(1)), "the nite sky");
  h.console.key(kKeyCtrlZ);
  h.resume();
  EXPECT_EQ(trimmed(h.line(1)), "teh nite sky");
  h.console.key(kKeyCtrlY).key(kKeyCtrlY);
  h.resume();
  EXPECT_EQ(trimmed(h.line(1)), "the night sky");
}

TEST_F(SpellingWalkTest, OnceRoundFromTheCursorsWord) {
  // From the middle word of line 2: its words from there, line 3, line 1,
  // then line 2's words before the cursor, and no further.
  const std::vector<std::string> poem{"aaa", "bbb ccc ddd", "eee"};
  struct Case {
    int spaces;
    int row, col;  // where the cursor stands on the word shown
  };
  for (const Case& k : {Case{0, 6, 20}, Case{1, 6, 24}, Case{2, 7, 16}, Case{3, 5, 16}, Case{4, 6, 16}}) {
    ProgramHarness run;
    test::writeDictionary(run.systemBooks.path(), "en_US", test::kFixtureAffix, test::fixtureWords());
    run.console.extended(0x50).extended(0x4D).extended(0x4D).extended(0x4D).extended(0x4D).extended(0x4D);
    run.console.extended(kF8);
    for (int i = 0; i < k.spaces; ++i) run.console.key(' ');
    run.setPoem(poem);
    run.resume();
    EXPECT_EQ(run.console.cursor().row, k.row) << k.spaces;
    EXPECT_EQ(run.console.cursor().col, k.col) << k.spaces;
  }
  ProgramHarness all;
  test::writeDictionary(all.systemBooks.path(), "en_US", test::kFixtureAffix, test::fixtureWords());
  all.console.extended(0x50).extended(kF8).type("     ");
  all.setPoem(poem);
  all.resume();
  EXPECT_EQ(noticeOf(all.console), "Spelling checked: 5 words not found, 0 changed.");
  // Once round, the cursor is back where the check began.
  EXPECT_EQ(all.editor().currentLine(), 2);
  EXPECT_EQ(all.editor().cursorCol, 1);
}

TEST_F(SpellingWalkTest, AcceptForTheRunAddToTheWordListForGood) {
  h.console.extended(kF8).key('a').key('I');
  run({"zork zork", "quux star quux"});
  EXPECT_EQ(note(), "Spelling checked: 2 words not found, 0 changed.");
  EXPECT_EQ(h.writerBooks.read("words"), "quux\n");
  // A new run reads the list again; zork was known for that run only.
  ProgramHarness next;
  test::writeDictionary(next.systemBooks.path(), "en_US", test::kFixtureAffix, test::fixtureWords());
  next.writerBooks.write("words", h.writerBooks.read("words"));
  next.console.extended(kF8).key(' ').key(' ');
  next.setPoem({"zork zork", "quux star quux"});
  next.resume();
  EXPECT_EQ(noticeOf(next.console), "Spelling checked: 2 words not found, 0 changed.");
}

TEST_F(SpellingWalkTest, AReplacementTooWideRingsAndLeavesTheWord) {
  h.console.extended(kF8).key('1').key(kKeyEsc);
  const std::string line = "nite " + std::string(45, 'x');  // the whole width
  h.program->settings.bellWarning = 0;
  run({line});
  EXPECT_EQ(h.line(1), line);
  EXPECT_EQ(note(), "Spelling checked: 1 words not found, 0 changed.");
  ASSERT_FALSE(h.console.sounds().empty());
}

TEST_F(SpellingWalkTest, EscStopsWithTheCursorOnTheWord) {
  h.console.extended(kF8).key('s').key(kKeyEsc);  // S goes on as Space does
  run({"aaa bbb ccc"});
  EXPECT_EQ(note(), "Spelling checked: 2 words not found, 0 changed.");
  EXPECT_EQ(h.editor().cursorCol, 5);
}

TEST_F(SpellingWalkTest, NoDictionaryIsToldAndThePoemStaysAsItWas) {
  std::filesystem::remove(h.systemBooks.path() / "en_US.dic");
  std::filesystem::remove(h.systemBooks.path() / "en_US.aff");
  h.console.extended(kF8);
  run({"teh star"});
  EXPECT_EQ(note(), "No en_US spelling dictionary: install the package hunspell-en-us.");
  EXPECT_EQ(trimmed(h.line(1)), "teh star");
}

// With the system's dictionary, where it is installed, and the poet's
// words the program ships.
TEST(SpellingWalk, EnglishDictionaryKnowsThePoetsOldForms) {
  if (!std::filesystem::exists("/usr/share/hunspell/en_US.dic")) GTEST_SKIP() << "hunspell-en-us is not installed";
  ProgramHarness h;
  h.program->wordBooks.places.dictionaryDirs = {"/usr/share/hunspell"};
  h.program->wordBooks.poetWordsPath = LYRAFORM_SOURCE_DIR "/data/PoetWords.txt";
  h.console.extended(kF8).key('1');
  h.setPoem({"'Tis morn, and o'er yon hill teh sun"});
  h.resume();
  EXPECT_EQ(trimmed(h.line(1)), "'Tis morn, and o'er yon hill the sun");
  EXPECT_EQ(noticeOf(h.console), "Spelling checked: 1 words not found, 1 changed.");
}

}  // namespace
}  // namespace lyra
