// F9 on the whole program: the meanings and synonyms of the word at the
// cursor, choosing one, its capitalisation and form, Esc, and a word the
// thesaurus lacks.
#include <gtest/gtest.h>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WordBookFixtures.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF9 = 0x43;
constexpr int kDown = 0x50;
constexpr int kEnd = 0x4F;

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A notice of the writing screen on row 21, without the blanks around it.
std::string noticeOf(const VirtualConsole& console) {
  std::string text = trimmed(console.rowText(21));
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

void writeBooks(const ProgramHarness& h) {
  test::writeDictionary(h.systemBooks.path(), "en_US", test::kFixtureAffix,
                        {"bright/T", "vivid/T", "brilliant", "luminous", "smart/T", "clever/T", "star/S", "night"});
  test::writeThesaurus(h.systemBooks.path(), "en_US", test::fixtureThesaurus());
}

class SynonymScreenTest : public ::testing::Test {
 protected:
  SynonymScreenTest() { writeBooks(h); }
  void run(const std::vector<std::string>& poem) {
    h.setPoem(poem);
    h.resume();
  }

  ProgramHarness h;
};

TEST_F(SynonymScreenTest, MeaningsWithTheirSynonymsTheFirstChosen) {
  h.console.extended(kF9);
  run({"Bright star"});
  const VirtualConsole& c = h.console;
  const Settings& s = h.settings();
  EXPECT_EQ(trimmed(c.text(2, 3, 40)), "Synonyms of \"Bright\"");
  EXPECT_EQ(trimmed(c.text(4, 4, 30)), "(adj) brilliant");
  EXPECT_EQ(trimmed(c.text(5, 7, 30)), "brilliant");
  EXPECT_EQ(trimmed(c.text(7, 7, 30)), "luminous");
  EXPECT_EQ(trimmed(c.text(8, 4, 30)), "(adj) smart");  // the antonym is left out
  EXPECT_EQ(c.attr(5, 7), attributeOf(s.backColor, s.textColor));
  EXPECT_EQ(c.attr(6, 7), attributeOf(s.textColor, s.backColor));
  EXPECT_EQ(trimmed(c.text(23, 3, 70)), "Up/Down, PgUp/PgDn choose   Enter replaces the word   Esc returns");
}

TEST_F(SynonymScreenTest, EnterPutsTheChosenSynonymInTheWordsPlaceAndCase) {
  // Down past the end of a meaning goes on to the next one's synonyms.
  h.console.extended(kF9).extended(kDown).extended(kDown).extended(kDown).key(kKeyEnter);
  run({"Bright star"});
  EXPECT_EQ(trimmed(h.line(1)), "Smart star");
  EXPECT_EQ(h.editor().cursorCol, 1);
  EXPECT_EQ(h.console.text(22, 1, 8), "Alt-Menu");  // the writing screen is back
  h.console.key(kKeyCtrlZ);  // one step of undo takes it back
  h.resume();
  EXPECT_EQ(trimmed(h.line(1)), "Bright star");
}

TEST_F(SynonymScreenTest, AnInflectedWordByItsStemWithTheSynonymInItsForm) {
  // The cursor just after the word, as after typing it.
  h.console.extended(kEnd).extended(kF9);
  run({"the brightest"});
  EXPECT_EQ(trimmed(h.console.text(2, 3, 60)), "Synonyms of \"brightest\" (as \"bright\")");
  EXPECT_EQ(trimmed(h.console.text(6, 7, 30)), "vividest");
  ProgramHarness chosen;
  writeBooks(chosen);
  chosen.console.extended(kEnd).extended(kF9).extended(kDown).key(kKeyEnter);
  chosen.setPoem({"the brightest"});
  chosen.resume();
  EXPECT_EQ(trimmed(chosen.line(1)), "the vividest");
}

TEST_F(SynonymScreenTest, EscAndUnknownWordsLeaveThePoem) {
  h.console.extended(kF9).extended(kDown).key(kKeyEsc);
  run({"Bright star"});
  EXPECT_EQ(trimmed(h.line(1)), "Bright star");
  ProgramHarness unknown;
  test::writeThesaurus(unknown.systemBooks.path(), "en_US", test::fixtureThesaurus());
  unknown.console.extended(kEnd).extended(kF9);
  unknown.setPoem({"the night"});
  unknown.resume();
  EXPECT_EQ(noticeOf(unknown.console), "\"night\" is not in the thesaurus.");
  EXPECT_EQ(trimmed(unknown.line(1)), "the night");
}

TEST_F(SynonymScreenTest, ASynonymTooWideForTheLineRings) {
  h.console.extended(kF9).extended(kDown).extended(kDown).key(kKeyEnter).key(kKeyEsc);
  const std::string line = "bright " + std::string(43, 'x');  // the whole width
  h.program->settings.bellWarning = 0;
  run({line});
  EXPECT_EQ(h.line(1), line);
  EXPECT_FALSE(h.console.sounds().empty());
}

TEST(SynonymScreen, NoThesaurusNamesItsPackage) {
  ProgramHarness h;
  h.console.extended(kF9);
  h.setPoem({"bright"});
  h.resume();
  EXPECT_EQ(noticeOf(h.console), "No en_US thesaurus: install the package mythes-en-us.");
}

}  // namespace
}  // namespace lyra
