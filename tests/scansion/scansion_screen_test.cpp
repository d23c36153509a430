// F6 (the scansion of the stanza at the cursor) and F7 (the rhyme finder
// opened on the word at the cursor), driven on the whole program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "console/Unicode.h"
#include "rhyme/WordRhymeScreen.h"
#include "scansion/ScansionScreen.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF6 = 0x40;
constexpr int kF7 = 0x41;
constexpr int kEnter = 13;
constexpr int kEsc = 27;


const std::vector<std::string> kSonnetQuatrain{
    "Shall I compare thee to a summer's day?", "Thou art more lovely and more temperate:",
    "Rough winds do shake the darling buds of May,", "And summer's lease hath all too short a date;"};

// Keys that bring the cursor from line 1, column 1 to `line`, `col`.
void placeCursor(ProgramHarness& h, int line, int col) {
  for (int n = 1; n < line; ++n) h.console.extended(0x50);
  for (int k = 1; k < col; ++k) h.console.extended(0x4D);
}

bool onWritingScreen(const ProgramHarness& h) {
  return h.console.text(22, 1, 8) == "Alt-Menu" && h.console.byteAt(4, 13) == 201;
}

TEST(ScansionScreen, ShowsTheStanzaAtTheCursorWithMarksFeetAndMetre) {
  ProgramHarness h;
  h.useShippedData();
  std::vector<std::string> poem = kSonnetQuatrain;
  poem.push_back("");
  poem.push_back("The curfew tolls the knell of parting day,");
  h.setPoem(poem);
  placeCursor(h, 3, 5);
  EXPECT_FALSE(h.program->pronunciations.loaded()) << "the data waits for the first F6";
  h.console.extended(kF6);
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_TRUE(h.program->pronunciations.loaded());
  EXPECT_EQ(c.cell(1, 1), (Cell{cp437::toUnicode(201), 0x1C})) << h.screen();
  EXPECT_EQ(c.cell(24, 80), (Cell{cp437::toUnicode(188), 0x1C}));
  EXPECT_EQ(c.rowText(25), std::string(80, ' '));
  EXPECT_EQ(c.text(2, 25, 30), "SCANSION  -  iambic pentameter");
  EXPECT_EQ(c.attr(2, 25), 0x1F);
  // Line 1: its text on row 5 from column 3, its marks above it; the
  // longest line (45 characters) puts the metre at column 50.
  EXPECT_EQ(c.text(5, 3, 39), kSonnetQuatrain[0]);
  EXPECT_EQ(c.text(4, 3, 39), "  x   `| x  /  |  x   x|x  / |x     /  ");
  EXPECT_EQ(c.text(4, 50, 20), "10 iambic pentameter");
  EXPECT_EQ(c.text(11, 3, 45), kSonnetQuatrain[3]);
  EXPECT_EQ(c.text(10, 50, 20), "10 iambic pentameter");
  EXPECT_EQ(c.rowText(12).substr(1, 78), std::string(78, ' ')) << "the next stanza is not shown";
  EXPECT_EQ(c.text(20, 3, 68), "/ stressed   x unstressed   ` secondary or doubtful   | between feet");
  EXPECT_EQ(c.text(22, 3, 46), "Enter - keep 5,5,5,5 as the metric feet / line");
  EXPECT_EQ(c.text(23, 3, 26), "Esc   - return to the poem");
}

TEST(ScansionScreen, EnterKeepsTheFeetAsTheFeetLineEscLeavesIt) {
  for (const bool keep : {true, false}) {
    ProgramHarness h;
    h.useShippedData();
    h.setPoem(kSonnetQuatrain);
    h.program->aids.feetLine = "3,3";
    h.program->aids.aidsOn = 0;
    // Keys other than Enter and Esc leave the screen as it is.
    h.console.extended(kF6).key('x').extended(0x48).key(keep ? kEnter : kEsc);
    h.resume();
    EXPECT_TRUE(onWritingScreen(h)) << h.screen();
    EXPECT_EQ(h.program->aids.feetLine, keep ? "5,5,5,5" : "3,3");
    EXPECT_EQ(h.program->aids.aidsOn, keep ? 1 : 0);
    if (keep) {
      EXPECT_EQ(h.console.text(1, 30, 18), "Metric feet / line");
      EXPECT_EQ(h.console.text(2, 36, 7), "5,5,5,5");
    }
    EXPECT_EQ(h.line(2), kSonnetQuatrain[1]) << "the poem is never changed";
  }
}

// Done with, the data is let go unless the verse margin goes on reading it.
TEST(ScansionScreen, ThePronunciationsGoWhenNothingElseReadsThem) {
  for (const bool margin : {false, true}) {
    for (const int aid : {kF6, kF7}) {
      ProgramHarness h;
      h.useShippedData();
      h.settings().verseMargin = margin;
      h.setPoem({"Rough winds do shake the darling buds of May,"});
      placeCursor(h, 1, 45);
      h.console.extended(aid);
      h.console.key(kEsc);  // F6's screen, or F7's page of the word's rhymes
      h.resume();
      EXPECT_TRUE(onWritingScreen(h)) << h.screen();
      EXPECT_EQ(h.program->pronunciations.loaded(), margin) << (aid == kF6 ? "F6" : "F7") << " margin " << margin;
    }
  }
}

TEST(ScansionScreen, GuessedWordsAreNamedAndTheirMarksStandOut) {
  ProgramHarness h;
  h.useShippedData();
  h.setPoemText({U"The vrallick sang to Zorbanay, z\u00E9phyrine, florbix"});
  h.console.extended(kF6);
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.utf8Text(21, 3, 66), "Guessed from their letters: vrallick, Zorbanay, z\xC3\xA9phyrine, florbix")
      << "accented letters as they stand";
  EXPECT_EQ(c.attr(21, 3), 0x1E);
  // The mark over the a of vrallick, and the one over the e of The.
  EXPECT_EQ(c.attr(4, 3 + 6), 0x1E) << h.screen();
  EXPECT_EQ(c.attr(4, 3 + 2), 0x1F);
}

// A line too long for its count and metre beside it (the widest box holds
// 74 characters) is shown whole, with them on the row under it; the lines
// that leave room keep them beside.
TEST(ScansionScreen, LongLinesWholeWithTheirMetreUnderThem) {
  ProgramHarness h;
  h.useShippedData();
  h.settings().screenWidth = 74;
  computeBoxColumns(h.settings().screenWidth, h.program->window);
  const std::string longLine = "This is the forest primeval. The murmuring pines and the hemlocks, bearded";
  ASSERT_EQ(longLine.size(), 74u);
  h.setPoem({"The curfew tolls the knell of parting day,", longLine, "And leaves the world to darkness and to me."});
  h.console.extended(kF6);
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(5, 3, 42), "The curfew tolls the knell of parting day,") << h.screen();
  EXPECT_EQ(c.text(4, 48, 2), "10");
  EXPECT_EQ(c.text(7, 3, 74), longLine);
  EXPECT_EQ(c.text(8, 3, 6), "   19 ");
  EXPECT_EQ(c.text(10, 3, 43), "And leaves the world to darkness and to me.");
  EXPECT_EQ(c.text(9, 48, 2), "10") << "the line after keeps its count beside it";

  // Eight long lines leave no row to spare: the count stands at the end
  // of each marks row.
  ProgramHarness full;
  full.useShippedData();
  full.settings().screenWidth = 74;
  computeBoxColumns(full.settings().screenWidth, full.program->window);
  full.setPoem(std::vector<std::string>(8, longLine.substr(0, 70)));
  full.console.extended(kF6);
  full.resume();
  EXPECT_EQ(full.console.text(5, 3, 70), longLine.substr(0, 70)) << full.screen();
  EXPECT_EQ(full.console.text(18, 78, 2), "18");
  EXPECT_EQ(full.console.text(19, 3, 70), longLine.substr(0, 70));
}

// A missing pronunciation file, on F6 and on F7, and a damaged one, as soon
// as the verse margin first looks for it and again on F6 and F7: the error
// screen of its kind names the file and asks for a reinstall, the poem stays.
TEST(ScansionScreen, MissingOrDamagedDataFileIsNamedOnItsErrorScreenAndThePoemStays) {
  const std::filesystem::path data = std::filesystem::path(LYRAFORM_SOURCE_DIR) / "data" / "pronunciations.dat";
  std::string whole;
  {
    std::ifstream in(data, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file
    const char* title;
    const char* label;
  } cases[] = {
      {"missing", std::nullopt, "***** ERROR *****  File not found", "Missing data file: "},
      {"empty", std::string(), "***** ERROR *****  Disk media error", "Damaged data file: "},
      {"truncated", whole.substr(0, whole.size() / 2), "***** ERROR *****  Disk media error", "Damaged data file: "},
      {"random", std::string(4096, '\x5a'), "***** ERROR *****  Disk media error", "Damaged data file: "},
  };
  for (const auto& k : cases) {
    const bool missing = !k.bytes;
    for (int key : missing ? std::vector<int>{kF6, kF7} : std::vector<int>{0, kF6, kF7}) {
      ProgramHarness h;
      if (k.bytes) h.dataDir.write("pronunciations.dat", *k.bytes);
      h.setPoem(kSonnetQuatrain);
      if (!missing && key) h.console.wait(600).key(' ').wait(100);  // past the margin's screen
      if (key) h.console.extended(key);
      h.resume();
      const VirtualConsole& c = h.console;
      const std::string label = k.label;
      EXPECT_EQ(c.text(1, 1, static_cast<int>(std::string(k.title).size())), k.title) << k.name << h.screen();
      const int row = missing ? 5 : 14;
      const std::string path = h.settings().programDir + "pronunciations.dat";
      EXPECT_EQ(c.utf8Text(row, 1, static_cast<int>(label.size() + path.size())), label + path)
          << k.name << h.screen();
      EXPECT_EQ(c.text(row + 1, 1, 36), "Reinstall the program to restore it.") << k.name;
      EXPECT_EQ(h.screen().find("POEM File"), std::string::npos) << k.name;
      EXPECT_EQ(h.line(2), kSonnetQuatrain[1]) << k.name;
    }
  }
}

TEST(ScansionScreen, StanzaAtTheCursor) {
  PoemBuffer poem;
  poem.create(40);
  const std::vector<std::u32string> lines = {U"", U"a", U"b", U"  ", U"c", U"d", U"e", U"", U"", U"f"};
  for (std::size_t i = 0; i < lines.size(); ++i) poem.lines[i + 1] = lines[i];
  poem.lineCount = static_cast<int>(lines.size());
  struct Case {
    int cursor;
    std::vector<int> stanza;
  };
  for (const Case& k : {Case{3, {2, 3}}, Case{6, {5, 6, 7}}, Case{4, {2, 3}} /* blank: the stanza above */,
                        Case{9, {5, 6, 7}}, Case{1, {2, 3}} /* nothing above: the one below */,
                        Case{10, {10}}})
    EXPECT_EQ(stanzaLinesAt(poem, k.cursor), k.stanza) << k.cursor;
  // A stanza longer than eight lines: its first eight, or the eight that
  // end at the cursor.
  for (int n = 1; n <= 12; ++n) poem.lines[n] = U"line";
  poem.lineCount = 12;
  EXPECT_EQ(stanzaLinesAt(poem, 3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(stanzaLinesAt(poem, 11), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
  poem.create(40);
  poem.lineCount = 1;
  EXPECT_TRUE(stanzaLinesAt(poem, 1).empty());
}

TEST(ScansionScreen, PoemTextReachesTheScansionAsLatinLetters) {
  // e-grave is the accent that sounds an -ed; box characters, letters
  // beyond Latin-1 and the like are no letters of the metre's, but each
  // keeps its column.
  EXPECT_EQ(metreTextOf(U"belov\u00E8d \u2500\u2524 ok \u0142\u2019s"), "belov\xE8" "d    ok  's");
}

// The word under the cursor, or else the nearest one left of it: the
// writer who has just typed "May," presses F7 with the cursor after the
// comma.
TEST(WordRhymes, WordAtOrJustLeftOfTheCursor) {
  struct Case {
    const char* line;
    int col;
    const char* word;
  };
  for (const Case& k : {Case{"of summer's day, and", 6, "summer's"}, Case{"of summer's day, and", 4, "summer's"},
                        Case{"of summer's day, and", 15, "day"}, Case{"of summer's day, and", 17, "day"},
                        Case{"'Tis so", 1, "'Tis"}, Case{"day   ", 6, "day"}, Case{"", 1, ""},
                        Case{"  , day", 3, ""}, Case{"day", 60, "day"}})
    EXPECT_EQ(unicode::toUtf8(wordAtColumn(cp437::decode(k.line), k.col)), k.word) << k.line << " @" << k.col;
}

TEST(WordRhymes, GOpensTheGroupOfTheWordAndKeepsWordsAsTheFinderDoes) {
  ProgramHarness h;
  h.useShippedData();
  h.setPoem({"Rough winds do shake the darling buds of May,"});
  placeCursor(h, 1, 45);  // on the comma, just after May
  h.console.extended(kF7).key('g');  // from the page of May's rhymes to its group
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(h.program->rhymeQuery.rhymeSound, "A");
  EXPECT_EQ(h.program->rhymeQuery.rhymeType, "1");
  // The result screen of the finder: the group's header on row 2, its
  // words below, the question under them.
  EXPECT_EQ(c.text(2, 2, 3), "-  ") << h.screen();
  EXPECT_NE(h.screen().find(" may "), std::string::npos);
  EXPECT_NE(h.screen().find("Search for another group? (Y/N)"), std::string::npos);

  ProgramHarness keep;
  keep.useShippedData();
  keep.setPoem({"Rough winds do shake the darling buds of May,"});
  placeCursor(keep, 1, 45);
  keep.console.extended(kF7).key('g').key('s').type("day way").key(kEnter);
  keep.resume();
  EXPECT_EQ(keep.program->aids.rhymeWords, "day way");
  EXPECT_TRUE(onWritingScreen(keep)) << keep.screen();
  EXPECT_EQ(keep.console.text(23, 36, 7), "day way");
}

TEST(WordRhymes, UnknownWordIsNamedAndTheFinderAsksForTheSound) {
  for (const char* line : {"To Zorbanay", "  -"}) {
    ProgramHarness h;
    h.useShippedData();
    h.setPoem({line});
    placeCursor(h, 1, 4);
    h.console.extended(kF7);
    h.resume();
    const VirtualConsole& c = h.console;
    const std::string message = *line == 'T' ? "\"Zorbanay\" is not in the word list; choose its sound."
                                            : "No word at the cursor; choose the sound of the rhyme.";
    EXPECT_EQ(c.text(21, 20, static_cast<int>(message.size())), message) << h.screen();
    EXPECT_EQ(c.text(9, 3, 12), "Enter number");
  }
}

}  // namespace
}  // namespace lyra
