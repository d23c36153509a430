/*
 * Plays the rhyme finder by scripted keys and reads the outcome off the virtual screen. The path
 * is F2, rhyme type, vowel sound, group list, search letters and found group, and from there Y for
 * another search, S for keeping words, or a key such as n to leave. Sound and type pick the list
 * file, such as AH.1, which a test must write before the run. A run stops where its script ends,
 * so a test can look at a screen halfway. What outlives the screens is rhymeQuery and, in aids,
 * rhymeWords and aidsOn.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "console/Cp437.h"
#include "rhyme/RhymeSearchScreen.h"
#include "state/ErrorKind.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kF2 = 0x3C;
// keyCode takes an extended key with its scan code in the high byte, so F1 is sent as kF1 << 8;
// extended takes the bare scan code.
constexpr int kF1 = 0x3B;
constexpr int kEsc = 27;
// 74 characters with the blank at the end. Drawn from column 3, it puts the Y in column 30 and the
// S in column 74, the places whose attributes are tested below.
constexpr std::string_view kQuestion =
    "Search for another group? (Y/N); Save/Display selected rhyming words? (S) ";

void writeList(ProgramHarness& h, const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  h.dataDir.write(name, bytes);
}

// A title without a dash, then three groups, each a dash header and its words. The order matters:
// BL stands before L, so a search for l meets it first.
const std::vector<std::string> kAhSingle{
    "Single rhymes of the sound AH", "-BL  as in blah", "blah", "-L  as in la",
    "la", "tra la", "-SH  as in shah", "shah", "pasha"};

// A list of n groups "-G1  ", "-G2  ", ... with one word line each.
std::vector<std::string> numberedGroups(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) {
    lines.push_back("-G" + std::to_string(i) + "  group");
    lines.push_back("g" + std::to_string(i));
  }
  return lines;
}

// From the start-up screen to F2; the keys of the finder follow.
VirtualConsole& startFinder(ProgramHarness& h) { return h.console.key(' ').extended(kF2); }

// Row 24 holds the bottom edge of the group list, so it must be blank again, or a piece of that
// frame was left behind.
bool onWritingScreen(const ProgramHarness& h) {
  return h.console.text(22, 1, 8) == "Alt-Menu" && h.console.byteAt(4, 13) == 201 &&
         h.console.rowText(24) == std::string(80, ' ');
}

// No key follows F2, so the run stops with the question open. Attributes have the background in
// the high digit and the text colour in the low one: 0x1C is light red on blue, 0x1F white on
// blue, 0x07 grey on black.
TEST(RhymeTypeQuestion, BoxOverTheLeftOfTheWritingScreen) {
  ProgramHarness h;
  startFinder(h);
  h.run();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.rowText(22), std::string(80, ' '));
  EXPECT_EQ(c.rowText(23), std::string(80, ' '));
  EXPECT_EQ(c.attr(23, 40), 0x07);
  EXPECT_EQ(c.cell(8, 1), (Cell{cp437::toUnicode(201), 0x1C}));
  EXPECT_EQ(c.cell(16, 17), (Cell{cp437::toUnicode(188), 0x1C}));
  EXPECT_EQ(c.byteAt(4, 13), 201) << "the writing box stays in view";
  EXPECT_EQ(c.text(9, 3, 12), "Enter number");
  EXPECT_EQ(c.text(10, 3, 14), "for rhyme type");
  EXPECT_EQ(c.text(12, 3, 10), "1 - Single");
  EXPECT_EQ(c.text(13, 3, 10), "2 - Double");
  EXPECT_EQ(c.text(14, 3, 10), "3 - Triple");
  EXPECT_EQ(c.attr(9, 3), 0x1F);
}

TEST(VowelSoundQuestion, LabelsSubtitleAndPrompt) {
  struct Case {
    char typeKey;
    const char* subtitle;
  };
  // 5 is not among the types offered, yet it is taken: the sound question appears with a blank
  // subtitle. The missing list comes to light later, when the file is to be read.
  for (const Case& k : {Case{'1', "(Single Rhymes)"}, Case{'2', "(Double Rhymes)"},
                        Case{'3', "(Triple Rhymes)"}, Case{'5', "               "}}) {
    ProgramHarness h;
    startFinder(h).key(k.typeKey);
    h.run();
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.cell(1, 1), (Cell{cp437::toUnicode(201), 0x1C}));
    EXPECT_EQ(c.cell(23, 17), (Cell{cp437::toUnicode(188), 0x1C}));
    EXPECT_EQ(c.text(2, 3, 13), "VOWEL / SOUND");
    EXPECT_EQ(c.text(3, 2, 15), k.subtitle) << k.typeKey;
    EXPECT_EQ(h.program->rhymeQuery.rhymeType, std::string(1, k.typeKey));
    const std::vector<std::pair<int, std::string>> labels{
        {4, "A (a)"},   {5, "A (ah)"},  {6, "A (at)"},  {7, ""},       {8, "E (e)"},
        {9, "E (eh)"},  {10, ""},       {11, "I (i)"},  {12, "I (it)"}, {13, ""},
        {14, "O (o)"},  {15, "O (ob)"}, {16, "O (oo)"}, {17, "O (oy)"}, {18, "O (ow)"},
        {19, ""},       {20, "U (u)"},  {21, "U (up)"}, {22, "U (ur)"}};
    // Each row is 15 wide: four blanks, the label, and blanks to fill up, such as 4 + 6 + 5 for "A
    // (ah)". A label may have 11 characters at most, or the subtraction wraps around.
    for (const auto& [row, label] : labels)
      EXPECT_EQ(c.text(row, 2, 15), std::string(4, ' ') + label + std::string(11 - label.size(), ' '))
          << "row " << row;
    EXPECT_EQ(c.text(22, 25, 36), "Enter the non-capitalized letters of");
    EXPECT_EQ(c.text(23, 25, 34), "the rhyming vowel sound desired - ");
    EXPECT_EQ(c.attr(23, 25), 0x1F);
    EXPECT_EQ(c.cursor().row, 23);
    EXPECT_EQ(c.cursor().col, 59);
  }
}

// Every wrong answer ends the finder without a word and the writing screen
// comes back as it was.
TEST(RhymeFinder, QuietExits) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // KeyCodes after F2
  };
  auto typed = [](int typeKey, std::string_view sound) {
    std::vector<int> keys{typeKey};
    for (char ch : sound) keys.push_back(static_cast<unsigned char>(ch));
    keys.push_back('\r');
    return keys;
  };
  for (const Case& k : {Case{"Esc", {kEsc}}, Case{"0", {'0'}}, Case{"letter", {'x'}},
                        Case{"Enter", {'\r'}}, Case{"F1", {kF1 << 8}},
                        Case{"no sound", typed('1', "")}, Case{"ax", typed('1', "ax")},
                        Case{"leading space", typed('1', " ah")},
                        Case{"trailing space", typed('1', "ah ")}, Case{"aha", typed('1', "aha")}}) {
    ProgramHarness h;
    // The list of ah exists, so taking " ah", "ah " or "aha" for ah would open the group list and
    // fail the checks.
    writeList(h, "AH.1", kAhSingle);
    startFinder(h);
    for (int key : k.keys) h.console.keyCode(key);
    h.run();
    EXPECT_TRUE(onWritingScreen(h)) << k.name << "\n" << h.screen();
    EXPECT_EQ(h.console.text(23, 7, 8), "You may ") << k.name;
    EXPECT_EQ(h.console.rowText(9).find("Enter number"), std::string::npos) << k.name;
    EXPECT_EQ(h.program->rhymeQuery.rhymeSound, "") << k.name;
  }
}

TEST(RhymeFinder, SoundCodesAcceptedInEitherCase) {
  struct Case {
    char typeKey;
    const char* typed;
    const char* sound;
  };
  for (const Case& k : {Case{'1', "ah", "AH"}, Case{'2', "AH", "AH"}, Case{'1', "a", "A"},
                        Case{'3', "Ur", "UR"}}) {
    ProgramHarness h;
    // The file name is the sound in capitals, a dot and the type: Ur with 3 opens UR.3.
    const std::string file = std::string(k.sound) + "." + k.typeKey;
    writeList(h, file, {"-Q  q"});
    startFinder(h).key(k.typeKey).type(std::string(k.typed) + "\r");
    h.run();
    EXPECT_EQ(h.program->rhymeQuery.rhymeType, std::string(1, k.typeKey));
    EXPECT_EQ(h.program->rhymeQuery.rhymeSound, k.sound);
    // The group list of that file awaits the search letters.
    EXPECT_EQ(h.console.text(3, 3, 3), "-q ") << file << "\n" << h.screen();
  }
}

TEST(RhymeFinder, GroupListOverTheLeftOfTheScreen) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  startFinder(h).key('1').type("ah\r");
  h.run();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.cell(1, 1), (Cell{cp437::toUnicode(201), 0x1C}));
  EXPECT_EQ(c.cell(24, 30), (Cell{cp437::toUnicode(188), 0x1C}));
  EXPECT_EQ(c.text(2, 5, 23), "Search Letters for (ah)");
  EXPECT_EQ(c.text(3, 3, 5), "-bl  ");
  EXPECT_EQ(c.text(4, 3, 5), "-l   ");
  EXPECT_EQ(c.text(5, 3, 5), "-sh  ");
  EXPECT_EQ(c.text(6, 3, 5), "     ");
  EXPECT_EQ(c.text(23, 35, 28), "Enter search letter group: -");
  EXPECT_EQ(c.attr(23, 35), 0x1F);
  EXPECT_EQ(c.cursor().col, 63);
  // Right of the frame the writing screen is still in view, its question erased.
  EXPECT_EQ(c.byteAt(4, 68), 187);
  EXPECT_EQ(c.text(22, 31, 40), std::string(40, ' '));
}

TEST(RhymeFinder, LabelColumnsAndFrameWidth) {
  struct Case {
    int groups;
    int frameRight;
    std::vector<std::tuple<int, int, std::string>> labels;  // row, column, label
  };
  // Labels fill columns of 20, in rows 3 to 22, and the columns stand 7 apart from column 3 on. So
  // g45, which is 2 x 20 + 5, is in row 7 of the third column, 3 + 2 x 7 = 17. The frame widens
  // from 30 to 37 at 80 groups already, one before the fifth column gets a label. With 130 groups
  // the last place of that column still shows g100.
  for (const Case& k : {Case{12, 30, {{3, 3, "-g1 "}, {14, 3, "-g12 "}, {15, 3, "     "}}},
                        Case{45, 30, {{22, 3, "-g20 "}, {3, 10, "-g21 "}, {22, 10, "-g40 "},
                                      {3, 17, "-g41 "}, {7, 17, "-g45 "}, {8, 17, "     "}}},
                        Case{79, 30, {{21, 24, "-g79 "}}},
                        Case{80, 37, {{22, 24, "-g80 "}, {3, 31, "     "}}},
                        Case{85, 37, {{3, 31, "-g81 "}, {7, 31, "-g85 "}, {8, 31, "     "}}},
                        Case{130, 37, {{22, 31, "-g100 "}}}}) {
    ProgramHarness h;
    writeList(h, "OO.1", numberedGroups(k.groups));
    startFinder(h).key('1').type("oo\r");
    h.run();
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.byteAt(1, k.frameRight), 187) << k.groups;
    EXPECT_EQ(c.byteAt(24, k.frameRight), 188) << k.groups;
    for (const auto& [row, col, label] : k.labels)
      EXPECT_EQ(c.text(row, col, static_cast<int>(label.size())), label)
          << k.groups << " groups, row " << row << " column " << col << "\n" << h.screen();
  }
}

TEST(RhymeFinder, ResultScreenShowsTheGroupAndTheQuestion) {
  struct Case {
    const char* typed;
    std::vector<std::string> shown;
  };
  // Neither case nor blanks after the letters count. The answer l shows BL and not L, so a header
  // need not equal the typed letters to be found.
  for (const Case& k : {Case{"bl", {"-BL  as in blah", "blah"}},
                        Case{"BL  ", {"-BL  as in blah", "blah"}},
                        Case{"l", {"-BL  as in blah", "blah"}},
                        Case{"sh", {"-SH  as in shah", "shah", "pasha"}}}) {
    ProgramHarness h;
    writeList(h, "AH.1", kAhSingle);
    startFinder(h).key('1').type("ah\r").type(std::string(k.typed) + "\r");
    h.run();
    const VirtualConsole& c = h.console;
    // With n lines found, they take rows 2 to n + 1, the question row n + 2 and the bottom edge
    // row n + 3; for sh that is rows 2 to 4, 5 and 6.
    const int count = static_cast<int>(k.shown.size());
    EXPECT_EQ(c.cell(1, 1), (Cell{cp437::toUnicode(201), 0x1C}));
    EXPECT_EQ(c.cell(count + 3, 80), (Cell{cp437::toUnicode(188), 0x1C})) << h.screen();
    EXPECT_EQ(c.rowText(count + 4), std::string(80, ' ')) << "cleared below the frame";
    for (int r = 0; r < count; ++r) {
      EXPECT_EQ(c.text(r + 2, 2, static_cast<int>(k.shown[r].size())), k.shown[r]) << k.typed;
      EXPECT_EQ(c.attr(r + 2, 2), 0x1F);
    }
    const int row = count + 2;
    EXPECT_EQ(c.text(row, 3, static_cast<int>(kQuestion.size())), kQuestion) << h.screen();
    EXPECT_EQ(c.attr(row, 3), 0x07);
    EXPECT_EQ(c.attr(row, 30), 0x0F);
    EXPECT_EQ(c.attr(row, 33), 0x07);
    EXPECT_EQ(c.attr(row, 74), 0x0F);
    EXPECT_EQ(c.attr(row, 75), 0x07);
  }
}

TEST(RhymeFinder, NothingFoundShowsAnEmptyFrame) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  startFinder(h).key('1').type("ah\r").type("zz\r");
  h.run();
  EXPECT_EQ(h.console.byteAt(3, 1), 200);
  EXPECT_EQ(h.console.text(2, 3, static_cast<int>(kQuestion.size())), kQuestion);
}

TEST(RhymeFinder, SKeepsTheFirst76TypedCharacters) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  h.program->aids.aidsOn = 0;
  std::string words;
  // Ten words of nine characters with their blanks; the 76 that are kept end inside the ninth,
  // after its "word".
  for (int i = 0; i < 10; ++i) words += "word" + std::to_string(i) + "ing ";  // 90 characters
  ASSERT_EQ(words.size(), 90u);
  startFinder(h).key('1').type("ah\r").type("bl\r").key('s').type(words + "\r");
  h.run();
  EXPECT_EQ(h.program->aids.rhymeWords, words.substr(0, 76));
  EXPECT_EQ(h.program->aids.aidsOn, 1);
  EXPECT_TRUE(onWritingScreen(h)) << h.screen();
  EXPECT_EQ(h.console.text(23, 2, 76), words.substr(0, 76));
}

TEST(RhymeFinder, SWordsAreTypedIntoABlackFieldOverTheQuestion) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  startFinder(h).key('1').type("ah\r").type("bl\r").key('S').type("blah");
  h.run();  // the script ends while the words are typed
  const VirtualConsole& c = h.console;
  // bl found two lines, in rows 2 and 3, so the question was in row 4. The instruction takes the
  // row above it from column 10 on, and the field covers columns 3 to 78, the 76 characters that
  // can be kept.
  EXPECT_EQ(c.text(3, 2, 8), "blah    ") << "the last found line, cut into by the instruction";
  EXPECT_EQ(c.text(3, 10, 64), "Type selected rhyme words (maximum in space below), press ENTER.");
  EXPECT_EQ(c.attr(3, 10), 0x07);
  EXPECT_EQ(c.text(4, 3, 76), "blah" + std::string(72, ' '));
  EXPECT_EQ(c.attr(4, 3), 0x0F);
  EXPECT_EQ(c.attr(4, 78), 0x0F);
}

TEST(RhymeFinder, SAfterNothingFoundAndAnEmptyAnswer) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  h.program->aids.aidsOn = 0;
  startFinder(h).key('1').type("ah\r").type("zz\r").key('S');
  h.run();
  // With nothing found the question is in row 2, so the instruction lands in row 1, on the top
  // edge of the frame.
  EXPECT_EQ(h.console.text(1, 10, 26), "Type selected rhyme words ");
  EXPECT_EQ(h.console.cursor().row, 2);
  EXPECT_EQ(h.console.cursor().col, 3);

  ProgramHarness again;
  writeList(again, "AH.1", kAhSingle);
  again.program->aids.aidsOn = 0;
  startFinder(again).key('1').type("ah\r").type("zz\r").key('S').key('\r');
  again.run();
  // Enter alone counts as an answer: the words of before are replaced by an empty string.
  EXPECT_EQ(again.program->aids.rhymeWords, "");
  EXPECT_EQ(again.program->aids.aidsOn, 1);
  EXPECT_TRUE(onWritingScreen(again)) << again.screen();
}

TEST(RhymeFinder, YShowsTheGroupsAgainOverTheResult) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  startFinder(h).key('1').type("ah\r").type("sh\r").key('y');
  h.run();
  const VirtualConsole& c = h.console;
  // The list is drawn over the result without clearing it. The question began in column 3, so
  // column 31 shows its character at index 28, hence the substring below.
  EXPECT_EQ(c.byteAt(24, 30), 188);
  EXPECT_EQ(c.text(3, 3, 5), "-bl  ");
  // The result screen's right part stays beside the frame.
  EXPECT_EQ(c.text(5, 31, 44), std::string(kQuestion.substr(28, 44))) << h.screen();
  EXPECT_EQ(c.byteAt(6, 80), 188);
  EXPECT_EQ(c.text(23, 35, 28), "Enter search letter group: -");
}

TEST(RhymeFinder, YThenNReturnsToTheWritingScreen) {
  // Esc and x leave just as n does, and here after a second round of list and result.
  for (int leaveKey : {int{'n'}, kEsc, int{'x'}}) {
    ProgramHarness h;
    writeList(h, "AH.1", kAhSingle);
    h.program->aids.rhymeWords = "kept";
    startFinder(h).key('1').type("ah\r").type("sh\r").key('Y').type("bl\r").keyCode(leaveKey);
    h.run();
    EXPECT_TRUE(onWritingScreen(h)) << h.screen();
    EXPECT_EQ(h.console.rowText(24), std::string(80, ' '));
    EXPECT_EQ(h.program->aids.rhymeWords, "You may save this line full of words when reviewing a rhyme list.")
        << "applyDefaults at start-up set the words; the finder left them";
  }
}

TEST(RhymeFinder, MissingListRaisesFileNotFound) {
  ProgramHarness h;
  // The query is set by hand and the search called directly, so the failure reaches the test and
  // not the program's error handling. AH.1 is there, but type 5 wants AH.5.
  h.program->rhymeQuery = {"5", "AH"};
  writeList(h, "AH.1", kAhSingle);
  try {
    searchRhymeList(*h.program);
    ADD_FAILURE() << "no failure";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.kind(), ErrorKind::FileNotFound);
  }
  EXPECT_EQ(h.program->aids.rhymeWords,
            "You may save this line full of words when reviewing a rhyme list.");
}

TEST(RhymeFinder, MissingListGoesThroughTheErrorHandling) {
  ProgramHarness h;
  writeList(h, "AH.1", kAhSingle);
  startFinder(h).key('5').type("ah\r").key(' ');
  // The script runs out on the writing screen: the failure did not end the program, and the query
  // keeps the type that led to it.
  EXPECT_EQ(h.run(), VirtualConsole::kScriptEndStatus);
  EXPECT_EQ(h.program->rhymeQuery.rhymeType, "5");
  EXPECT_TRUE(onWritingScreen(h)) << h.screen();
}

TEST(RhymeFinder, OversizedListsStayOnTheScreen) {
  std::vector<std::string> lines{"-BIG  group"};
  // Word line i lands in row i + 2, so word20 is in row 22 and the long line, the 21st, in row 23.
  // With the header that makes 22 lines, the most that leave rows 24 and 25 for the question and
  // the bottom edge.
  for (int i = 1; i <= 40; ++i)
    lines.push_back(i == 21 ? std::string(300, 'w') : "word" + std::to_string(i));
  for (int i = 1; i <= 120; ++i) lines.push_back("-G" + std::to_string(i) + "  g");
  lines.push_back("-" + std::string(300, 'Q') + "  odd header");
  for (int i = 0; i < 2000; ++i) lines.push_back("filler");

  ProgramHarness h;
  writeList(h, "AH.1", lines);
  startFinder(h).key('1').type("ah\r").type("big\r");
  h.run();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.byteAt(1, 1), 201) << "nothing scrolled\n" << h.screen();
  EXPECT_EQ(c.text(2, 2, 11), "-BIG  group");
  EXPECT_EQ(c.text(22, 2, 6), "word20");
  EXPECT_EQ(c.text(23, 2, 79), std::string(79, 'w')) << "the 22nd line, cut at the screen edge";
  EXPECT_EQ(c.text(24, 3, static_cast<int>(kQuestion.size())), kQuestion);
  EXPECT_EQ(c.byteAt(25, 1), 200);
  EXPECT_EQ(c.byteAt(25, 80), 188);
}

TEST(RhymeFinder, LongLabelsAndLinesNeverScroll) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 99; ++i) lines.push_back("-G" + std::to_string(i) + "  g");
  // The odd header is the 100th group, so its label goes to the last place of the fifth column,
  // row 22 and column 31, close to the right edge of the frame.
  lines.push_back("-" + std::string(300, 'Q') + "  odd header");
  lines.push_back(std::string(300, 'w'));

  ProgramHarness h;
  writeList(h, "AH.1", lines);
  startFinder(h).key('1').type("ah\r");
  h.run();
  EXPECT_EQ(h.console.byteAt(1, 1), 201) << h.screen();
  EXPECT_EQ(h.console.text(2, 5, 18), "Search Letters for");
  EXPECT_EQ(h.console.text(22, 31, 3), "-qq");

  ProgramHarness result;
  writeList(result, "AH.1", lines);
  startFinder(result).key('1').type("ah\r").type(std::string(300, 'q') + "\r");
  result.run();
  EXPECT_EQ(result.console.byteAt(1, 1), 201) << result.screen();
  EXPECT_EQ(result.console.text(2, 2, 4), "-QQQ");
  EXPECT_EQ(result.console.text(3, 2, 4), "wwww");
}

}  // namespace
}  // namespace lyra
