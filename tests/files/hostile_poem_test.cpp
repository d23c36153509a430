// Odd and hostile poem files through Retrieve on the virtual console, then
// a Save: a file either opens and a later Save writes back exactly what the
// screen showed, or it is refused on a screen of its own and the poem in
// memory, and every file, stay as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/PoemNotLoadedScreen.h"
#include "support/ProgramHarness.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ProgramHarness;

constexpr int kWidth = 50;

std::string padded(std::string line) {
  if (line.size() < kWidth) line.resize(kWidth, ' ');
  return line;
}

std::string records(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Bytes from a fixed seed, every value alike, NUL and line ends included.
std::string garbage(std::size_t size) {
  std::string bytes;
  unsigned state = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 16));
  }
  return bytes;
}

// Every byte a poem line may hold (all but NUL and the line ends), in lines
// the writing box can show whole.
std::vector<std::string> everyShowableByte() {
  std::vector<std::string> lines(1);
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == '\r' || byte == '\n') continue;
    if (lines.back().size() == 60) lines.emplace_back();
    lines.back().push_back(static_cast<char>(byte));
  }
  return lines;
}

void scriptRetrieve(VirtualConsole& c) { c.alt().type("LYodd\r"); }
void scriptSave(VirtualConsole& c) { c.alt().type("SYY\r"); }

const std::vector<std::string> kOldPoem = {padded("the poem in memory"), padded("second line")};

TEST(HostilePoemFiles, RefusedOnTheirOwnScreenAndNothingChanges) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string reasonLine;  // row 9; empty when any reason will do
    std::uintmax_t sparseSize = 0;  // the file is this large, all a hole, instead of the bytes
  };
  std::string manyLines;
  for (int i = 0; i < 600; ++i) manyLines += "a line\r\n";
  std::string hugeFile;
  for (int i = 0; i < 100000; ++i) hugeFile += "a line\r\n";
  const Case cases[] = {
      {"NUL bytes", "first\r\nsec" + std::string(1, '\0') + "ond\r\n",
       "Line 2 of ODD.POM holds the character code 0,"},
      {"a NUL alone", std::string(1, '\0'), "Line 1 of ODD.POM holds the character code 0,"},
      {"a line of 100,000 characters", "ok\r\n" + std::string(100000, 'w') + "\r\n",
       "Line 2 of ODD.POM is longer than 1024 characters;"},
      {"600 lines", manyLines, "The file ODD.POM has 600 lines, but the"},
      // More bytes than 500 lines of the longest line: judged by its size.
      {"100,000 lines", hugeFile, "The file ODD.POM is 800000 bytes long, too long"},
      {"binary garbage", garbage(64 * 1024), ""},
      // Reading it whole took 12 seconds; its size alone refuses it.
      {"a sparse file of 2 GB", "", "The file ODD.POM is 2147483648 bytes long, too long", 2ull << 30},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(kOldPoem);
    h.settings().fileName = "MINE";
    h.poemDir.write("ODD.POM", k.bytes);
    if (k.sparseSize) std::filesystem::resize_file(h.poemDir.path() / "ODD.POM", k.sparseSize);
    scriptRetrieve(h.console);
    EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus);  // waiting on the refusal
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(7, 27, 27), "***** POEM NOT LOADED *****") << h.screen();
    if (!k.reasonLine.empty()) {
      EXPECT_EQ(c.text(9, 8, static_cast<int>(k.reasonLine.size())), k.reasonLine);
    }
    EXPECT_EQ(c.text(15, 8, 39), "Your current poem has not been changed.");
    EXPECT_EQ(h.settings().screenWidth, kWidth);

    // After a key, the same poem under the same name; a Save writes it alone.
    h.console.key(' ');
    scriptSave(h.console);
    h.resume();
    EXPECT_EQ(h.settings().fileName, "MINE");
    EXPECT_EQ(h.poemDir.read("MINE.POM"), records(kOldPoem));
    if (k.sparseSize) {
      EXPECT_EQ(std::filesystem::file_size(h.poemDir.path() / "ODD.POM"), k.sparseSize);
    } else {
      EXPECT_EQ(h.poemDir.read("ODD.POM"), k.bytes);
    }
  }
}

// A line wider than the widest box (as another editor may write) opens
// split at its last blank before the limit, or at the limit where it has
// none; a notice names how many lines were split, and the file stays as it
// was until the writer saves.
TEST(HostilePoemFiles, LongLinesOpenSplitWithANotice) {
  const std::string words120 =
      "the long line of a poem written in some other editor, which never cared how wide a box "
      "might be, runs on and on to here";
  const std::string noBlanks(100, 'x');
  const std::string exactly74(74, 'e');
  const std::string bytes = "a short line\r\n" + words120 + "\r\n" + exactly74 + "   \r\n" + noBlanks + "\r\n";
  ProgramHarness h;
  h.setPoem(kOldPoem);
  h.poemDir.write("ODD.POM", bytes);
  scriptRetrieve(h.console);
  EXPECT_EQ(h.resume(), VirtualConsole::kScriptEndStatus);  // the notice waits for a key
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(7, 26, 28), "***** LONG LINES SPLIT *****") << h.screen();
  EXPECT_EQ(c.text(9, 8, 56), "Lines of ODD.POM were longer than the widest writing box");
  EXPECT_EQ(c.text(11, 8, 15), "Lines split: 2 ");
  EXPECT_EQ(c.text(13, 8, 53), "The file itself is unchanged until you save the poem.");
  EXPECT_EQ(h.poemDir.read("ODD.POM"), bytes);

  const std::vector<std::string> expected = {
      "a short line",
      "the long line of a poem written in some other editor, which never cared",  // 71: "how" would make 75
      "how wide a box might be, runs on and on to here",
      exactly74,  // trailing blanks past the box are dropped, as for any line
      std::string(74, 'x'),
      std::string(26, 'x'),
  };
  EXPECT_EQ(h.settings().fileName, "ODD");
  EXPECT_EQ(h.settings().screenWidth, 74);
  ASSERT_EQ(h.poem().lineCount, static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(h.line(static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;

  h.console.key(' ');
  scriptSave(h.console);
  h.resume();
  std::vector<std::string> saved = expected;
  saved[0].resize(74, ' ');  // the line under the cursor is stored at the box's width
  EXPECT_EQ(h.poemDir.read("ODD.POM"), records(saved));
}

// Split lines count against the buffer like any others.
TEST(HostilePoemFiles, SplittingPastTheBuffersCapacityIsRefused) {
  std::string bytes;
  for (int i = 0; i < 499; ++i) bytes += "line\r\n";
  bytes += std::string(100, 'w') + "\r\n";  // two lines once split: 501
  ProgramHarness h;
  h.setPoem(kOldPoem);
  h.poemDir.write("ODD.POM", bytes);
  scriptRetrieve(h.console);
  h.resume();
  EXPECT_EQ(h.console.text(7, 27, 27), "***** POEM NOT LOADED *****") << h.screen();
  EXPECT_EQ(h.console.text(9, 8, 39), "The file ODD.POM has 501 lines, but the");
  EXPECT_EQ(h.line(1), kOldPoem[0]);
}

TEST(HostilePoemFiles, OddFilesThatOpenAreSavedAsShown) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // as shown, and as a Save writes them
  };
  const std::vector<std::string> everyByte = everyShowableByte();
  std::string everyByteWithLoneLineEnds;
  for (std::size_t i = 0; i < everyByte.size(); ++i) everyByteWithLoneLineEnds += everyByte[i] + (i % 2 ? "\n" : "\r");
  const Case cases[] = {
      {"lone CR, lone LF, CR LF and none at the end", "one\rtwo\nthree\r\nfour",
       {"one", "two", "three", "four"}},
      {"CR CR LF is an empty line between", "one\r\r\ntwo\n\nthree", {"one", "", "two", "", "three"}},
      {"control codes, DEL and the upper half", "tab\there \x1b[2J\x07\x7f\xe9\xff\r\n",
       {"tab\there \x1b[2J\x07\x7f\xe9\xff"}},
      {"every byte but NUL", everyByteWithLoneLineEnds, everyByte},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.setPoem(kOldPoem);
    h.poemDir.write("ODD.POM", k.bytes);
    scriptRetrieve(h.console);
    h.resume();
    ASSERT_EQ(h.settings().fileName, "ODD") << h.screen();
    // Each byte stands in its own cell of the box, nothing beyond the text.
    const EditWindow& w = h.program->window;
    for (std::size_t i = 0; i < k.lines.size() && i < 15; ++i) {
      const int row = w.firstTextRow + static_cast<int>(i);
      const std::string& line = k.lines[i];
      EXPECT_EQ(h.console.text(row, w.textLeft, static_cast<int>(line.size())), line) << "line " << i + 1;
      EXPECT_EQ(h.console.text(row, w.textLeft + static_cast<int>(line.size()), w.textWidth - static_cast<int>(line.size())),
                std::string(static_cast<std::size_t>(w.textWidth) - line.size(), ' '));
    }

    scriptSave(h.console);
    h.resume();
    // The line under the cursor is stored at the box's width, as always.
    std::vector<std::string> saved = k.lines;
    saved[0].resize(static_cast<std::size_t>(w.textWidth), ' ');
    EXPECT_EQ(h.poemDir.read("ODD.POM"), records(saved));
  }
}

// Every reason's text stays inside the box, whatever the length of the name
// it gives (a poem's, or a path), with the name shortened in its place and
// the largest numbers the reasons can hold.
TEST(HostilePoemFiles, TheNotLoadedTextFitsInsideItsBoxForEveryName) {
  using Reason = PoemFileProblem::Reason;
  const std::string longPath = "/home/ann/" + std::string(90, 'p') + "/poems/ODE.POM";
  for (const std::string& name : {std::string("ODD.POM"), std::string("ŻÓŁWABCD.POM"), longPath}) {
    for (Reason reason : {Reason::TooLarge, Reason::OverlongRecord, Reason::HiddenCharacter,
                          Reason::UnshownCharacter, Reason::TooManyLines}) {
      PoemFileProblem problem;
      problem.reason = reason;
      problem.lineNumber = 999999;
      problem.lineCount = 999999;
      problem.fileSize = 99999999999;
      problem.mostBytes = 1026000;
      problem.character = 0x10FFFF;
      ProgramHarness h;
      h.console.key(' ');
      test::runScreen(h, [&](Program& p) { showPoemNotLoadedScreen(p, name, problem); });
      const VirtualConsole& c = h.console;
      for (int row = 6; row <= 19; ++row) {
        EXPECT_EQ(c.byteAt(row, 75), 186) << name << " row " << row << "\n" << h.screen();
        EXPECT_EQ(c.text(row, 76, 5), "     ") << name << " row " << row << "\n" << h.screen();
      }
      EXPECT_NE(c.utf8Text(9, 8, 67).find(name.size() < 20 ? name : std::string("/poems/ODE.POM")),
                std::string::npos)
          << name << "\n" << h.screen();
    }
  }
}

}  // namespace
}  // namespace lyra
