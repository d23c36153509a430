// The verse margin right of the writing box: each line's syllable count and
// rhyme letter, kept up to date as the writer types, scrolls and switches
// the aids; and Ctrl-W's counts of the poem and the stanza.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF4 = 0x3E;
constexpr int kDown = 0x50;
constexpr int kPgDn = 0x51;
// Control characters carry the letter's place in the alphabet, and W is the 23rd.
constexpr int kCtrlW = 23;
// At the default width of 50 the border stands at column 68: the count in
// 70..71, "!" in 72, the letter in 74 and "~" in 75.
constexpr int kMarginCol = 70;
constexpr int kMarginWidth = 6;

std::string margin(const ProgramHarness& h, int row) { return h.console.text(row, kMarginCol, kMarginWidth); }

// Row 5 is the first text row of the writing box, so entry r belongs to the line r rows below the
// top of the window, which is poem line r + 1 only while nothing is scrolled.
std::vector<std::string> marginRows(const ProgramHarness& h, int rows) {
  std::vector<std::string> shown;
  for (int r = 0; r < rows; ++r) shown.push_back(margin(h, 5 + r));
  return shown;
}

struct MarginCase {
  const char* name;
  std::vector<std::string> poem;
  std::vector<std::string> margin;  // rows 5.. of columns 70..75
};

// The letters start again at "a" after a blank line, whose own margin is blank. A line without a
// partner in its stanza gets "x", a near rhyme adds "~" to the later line, and a count that breaks
// the metre gets "!", as 17 does among tens.
TEST(VerseMargin, CountsAndRhymeLettersPerStanza) {
  const std::vector<MarginCase> cases = {
      {"a sonnet: abab cdcd efef gg",
       {"That time of year thou mayst in me behold", "When yellow leaves, or none, or few, do hang",
        "Upon those boughs which shake against the cold,", "Bare ruin'd choirs, where late the sweet birds sang.",
        "In me thou see'st the twilight of such day", "As after sunset fadeth in the west,",
        "Which by and by black night doth take away,", "Death's second self, that seals up all in rest.",
        "In me thou see'st the glowing of such fire", "That on the ashes of his youth doth lie,",
        "As the death-bed whereon it must expire,", "Consum'd with that which it was nourish'd by.",
        "This thou perceiv'st, which makes thy love more strong,", "To love that well which thou must leave ere long."},
       {"10  a ", "10  b ", "10  a ", "10  b ", "10  c ", "10  d ", "10  c ", "10  d ", "10  e ", "10  f ",
        "11  e ", "10  f ", "10  g ", "10  g "}},
      {"a ballad stanza",
       {"The wind was loud upon the hill,", "And cold the falling rain;", "The shepherd kept his vigil still",
        "Until the day was plain."},
       {" 8  a ", " 6  b ", " 8  a ", " 6  b "}},
      {"a near rhyme, and a blank line between stanzas starting the letters afresh",
       {"He read the letter that she sent,", "And wept until the evening's end.", "",
        "A little learning is a dangerous thing;", "Drink deep, or taste not the Pierian spring:"},
       {" 8  a ", " 8  a~", "      ", "10  a ", "10  a "}},
      {"an unrhymed stanza",
       {"Of Man's first disobedience, and the fruit", "Of that forbidden tree whose mortal taste",
        "Brought death into the World, and all our woe,"},
       {"10  x ", "10  x ", "10  x "}},
      {"a line the stanza's metre does not fit",
       {"The curfew tolls the knell of parting day,", "The lowing herd wind slowly o'er the lea,",
        "This is the forest primeval, the murmuring pines and the hemlocks,",
        "And leaves the world to darkness and to me."},
       {"10  x ", "10  a ", "17! x ", "10  a "}},
  };
  for (const MarginCase& c : cases) {
    ProgramHarness h;
    // The counts and rhymes come from the shipped pronunciation data. The harness's own data
    // folder has none, so without this call the margin would stay empty.
    h.useShippedData();
    h.setPoem(c.poem);
    h.resume();
    EXPECT_EQ(marginRows(h, static_cast<int>(c.margin.size())), c.margin) << c.name << "\n" << h.screen();
    // The row just below the poem must be blank, so that no count appears for a line that does not
    // exist.
    EXPECT_EQ(margin(h, 5 + static_cast<int>(c.margin.size())), std::string(kMarginWidth, ' ')) << c.name;
    EXPECT_EQ(h.console.attr(5, kMarginCol), 0x07) << c.name;
  }
}

TEST(VerseMargin, GuessedWordsShowTheirCountInYellow) {
  ProgramHarness h;
  h.useShippedData();
  // The two lines differ in one word only, so the yellow on the first can come from nothing but
  // "florbix". A count is still given for it, 8 as for "robin".
  h.setPoem({"The florbix sang upon the hill", "The robin sang upon the hill"});
  h.resume();
  EXPECT_EQ(margin(h, 5), " 8  a ") << h.screen();
  // One column into the margin stands the units digit, which is the visible part of a count below
  // ten.
  EXPECT_EQ(h.console.attr(5, kMarginCol + 1), 0x0E) << "a word the data lacks: yellow";
  EXPECT_EQ(h.console.attr(6, kMarginCol + 1), 0x07);
  EXPECT_EQ(h.console.attr(5, kMarginCol + 4), 0x07) << "the letter keeps its colour";
}

TEST(VerseMargin, FollowsTypingAndScrolling) {
  ProgramHarness h;
  h.useShippedData();
  // No Enter follows, so the line is counted while it is still being typed. As the only line it
  // has nothing to rhyme with, hence the "x".
  h.console.type("The sea is calm");
  h.resume();
  EXPECT_EQ(margin(h, 5), " 4  x ") << "the count follows the very key typed";
  ProgramHarness typed;
  typed.useShippedData();
  typed.console.type("The sea is calm tonight.").key(13).type("The tide is full, the moon lies bright");
  typed.resume();
  EXPECT_EQ(marginRows(typed, 2), (std::vector<std::string>{" 6  a ", " 8  a "})) << typed.screen();

  // Twenty lines: after Page Down the margin shows the lines in the window.
  std::vector<std::string> poem;
  // Odd lines have ten syllables and even ones six, and no blank line breaks them up, so the whole
  // poem is one stanza rhyming a and b in turn.
  for (int k = 1; k <= 20; ++k) poem.push_back(k % 2 ? "The curfew tolls the knell of parting day" : "And leaves the world to me");
  ProgramHarness scrolled;
  scrolled.useShippedData();
  scrolled.setPoem(poem);
  scrolled.console.extended(kPgDn);
  scrolled.resume();
  ASSERT_GT(scrolled.editor().topOffset, 0);
  const int top = scrolled.editor().topOffset;
  for (int row = 0; row < 15; ++row) {
    const int line = top + row + 1;
    const std::string want = line > 20 ? "      " : line % 2 ? "10  a " : " 6  b ";
    EXPECT_EQ(margin(scrolled, 5 + row), want) << "line " << line << "\n" << scrolled.screen();
  }
}

TEST(VerseMargin, HiddenByF4ByAWideBoxAndByTheSetting) {
  const std::vector<std::string> poem{"Come live with me and be my love,", "As gentle as a turtle dove,"};
  {
    ProgramHarness h;
    h.useShippedData();
    h.setPoem(poem);
    h.console.extended(kF4);
    h.resume();
    EXPECT_EQ(margin(h, 5), std::string(kMarginWidth, ' ')) << "F4 hides the margin with the other aids";
    // F4 is a toggle: the second press must bring the margin back with its count and letter, on
    // the same poem and without an edit to prompt it.
    h.console.extended(kF4);
    h.resume();
    EXPECT_EQ(margin(h, 5), " 8  a ");
  }
  {
    // Width 64 leaves five columns (76..80) beside the border; 65 is too wide.
    ProgramHarness h;
    h.useShippedData();
    h.settings().screenWidth = 64;
    // The box's columns are kept in the window, not in the settings, so the new width has to be
    // turned into columns before the screen is painted. The width is passed by reference because a
    // value beyond 74 is cut back in place; 64 and 65 stay as they are.
    computeBoxColumns(h.settings().screenWidth, h.program->window);
    h.setPoem(poem);
    h.resume();
    // With only five columns the margin gives up one blank between count and letter: " 8 a "
    // instead of " 8  a ".
    EXPECT_EQ(h.console.text(5, 76, 5), " 8 a ") << h.screen();
    ProgramHarness wide;
    wide.useShippedData();
    wide.settings().screenWidth = 65;
    computeBoxColumns(wide.settings().screenWidth, wide.program->window);
    wide.setPoem(poem);
    wide.resume();
    EXPECT_EQ(wide.console.text(5, 76, 5), "     ") << wide.screen();
  }
  {
    ProgramHarness h;
    h.useShippedData();
    h.settings().verseMargin = false;
    h.setPoem(poem);
    h.resume();
    EXPECT_EQ(margin(h, 5), std::string(kMarginWidth, ' '));
    EXPECT_FALSE(h.program->pronunciations.loaded()) << "with the margin off the data waits for F6";
  }
}

// Missing pronunciation data is not an error for the writer: the poem opens as usual, and the menu
// line on row 22 shows that the writing screen is up.
TEST(VerseMargin, WithoutTheDataTheMarginStaysEmpty) {
  ProgramHarness h;  // its data folder holds no pronunciation data
  h.setPoem({"Come live with me and be my love,"});
  h.resume();
  EXPECT_EQ(margin(h, 5), std::string(kMarginWidth, ' '));
  EXPECT_EQ(h.console.text(22, 1, 8), "Alt-Menu") << "no error screen";
}

TEST(VerseMargin, SettingsFileTurnsItOff) {
  EXPECT_TRUE(parseSettingsFile("", "rc").values.settings.verseMargin);
  EXPECT_FALSE(parseSettingsFile("set verse-margin off\n", "rc").values.settings.verseMargin);
  // The later of two lines wins, and the case of the value does not matter.
  EXPECT_TRUE(parseSettingsFile("set verse-margin OFF\nset verse-margin On\n", "rc").values.settings.verseMargin);
  const SettingsFileContent bad = parseSettingsFile("set verse-margin maybe\n", "rc");
  ASSERT_EQ(bad.errors.size(), 1u);
  // The message is built from the name given to the parser, the line number, the setting and the
  // value as written.
  EXPECT_EQ(bad.errors[0].text, "rc:1: verse-margin: 'maybe' is neither on nor off");
}

TEST(PoemCounts, CtrlWShowsThePoemsAndTheStanzasCountsUntilTheNextKey) {
  ProgramHarness h;
  h.useShippedData();
  h.setPoem({"The sea is calm tonight.", "The tide is full, the moon lies fair", "", "Upon the straits"});
  h.console.keyCode(kCtrlW);
  h.resume();
  // The blank line counts neither as a line nor in the stanza. The stanza under the cursor has 5 +
  // 8 = 13 words and 6 + 8 = 14 syllables; "Upon the straits" adds 3 words and 4 syllables for the
  // poem's 16 and 18.
  const std::string shown = "3 lines, 16 words, 18 syllables; this stanza: 2 lines, 13 words, 14 syllables";
  EXPECT_EQ(h.console.text(21, 1, static_cast<int>(shown.size())), shown) << h.screen();
  // Ctrl-W must leave no character in the poem. Only the first 24 characters are compared, since
  // the stored line may be padded with blanks.
  EXPECT_EQ(h.line(1).substr(0, 24), "The sea is calm tonight.");
  // The next key is handled as usual, and the counts go.
  h.console.extended(kDown);
  h.resume();
  EXPECT_EQ(h.console.rowText(21), std::string(80, ' '));
  // Down both clears the counts and moves the cursor from the first row to the second, so the key
  // is not used up by closing the message.
  EXPECT_EQ(h.editor().windowRow, 2);
}

}  // namespace
}  // namespace lyra
