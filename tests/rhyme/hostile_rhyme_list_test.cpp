// Hostile rhyme-list files through the real finder screens: binary
// garbage, lines of 100,000 characters, more lines and headers than the
// tables hold, NUL bytes and lone line ends. Each screen stays inside its
// frame without scrolling, and the writer comes back to the writing screen
// with the poem as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rhyme/RhymeList.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using namespace std::string_literals;

constexpr int kF2 = 0x3C;

// The seed is fixed, so each run reads the same bytes. The 32-bit state wraps around, and bits 23
// to 30 make the byte, since the low bits of such a generator repeat after short periods.
std::string binaryGarbage(std::size_t size) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>(state >> 23));
  }
  return bytes;
}

// One header with 1500 words, then 500 more headers: 2001 lines, so both the words of the found
// group and the list of groups run past what the screen can show.
std::string beyondEveryCapacity() {
  std::string bytes = "-AB  the big group\r\n";
  for (int i = 0; i < 1500; ++i) bytes += "word" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 500; ++i) bytes += "-G" + std::to_string(i) + "  g\r\n";
  return bytes;
}

struct HostileList {
  const char* name;
  std::string bytes;
};

// Lists with an -AB header give the later search for ab something to find; the empty one and the
// one of dashes alone do not. The s suffix keeps the zero bytes, which would end a plain literal.
std::vector<HostileList> hostileLists() {
  return {
      {"binary garbage", binaryGarbage(64 * 1024)},
      {"binary garbage with the group", binaryGarbage(5000) + "\r\n-AB  \r\n" + binaryGarbage(5000)},
      {"lines of 100,000 characters",
       "-AB" + std::string(100000, ' ') + "x\r\n" + std::string(100000, 'w') + "\r\n-" +
           std::string(100000, 'Q') + "  \r\n"},
      {"beyond every capacity", beyondEveryCapacity()},
      {"NUL bytes and lone line ends", "-AB  \0x\rab\r\nw\0rd\nmore\r-CD  \r\n\0\0\0"s},
      {"no line end at all", std::string(3000, '-')},
      {"empty", ""},
  };
}

// From the start-up screen: a line of the poem, then F2, single rhymes of
// the sound AH.
VirtualConsole& typeLineAndOpenFinder(ProgramHarness& h) {
  // This only queues the keys; the program takes them in h.run(). The console is returned so that
  // a test can chain further keys.
  return h.console.key(' ').type("Roses").extended(kF2).key('1').type("ah\r");
}

// 201 is the upper left corner of the double frame in code page 437; had the screen scrolled, it
// would no longer stand in row 1.
bool framedFromTheTopLeft(const VirtualConsole& c) { return c.byteAt(1, 1) == 201; }

TEST(HostileRhymeList, AHugeFileIsReadInBoundedMemory) {
  ProgramHarness h;
  std::string bytes;
  // About 15 million bytes, of which readDataFile may keep kMaxListLines records, each cut to
  // kMaxListLineLength.
  for (int i = 0; i < 3000; ++i) bytes += std::string(5000, 'w') + "\r\n";
  h.dataDir.write("AH.1", bytes);
  const std::vector<std::string> records = h.files.readDataFile(
      (h.dataDir.path() / "AH.1").string(), {kMaxListLines, kMaxListLineLength});
  ASSERT_EQ(records.size(), kMaxListLines);
  for (const std::string& record : records) EXPECT_EQ(record.size(), kMaxListLineLength);
}

TEST(HostileRhymeList, GroupListStaysInItsFrame) {
  for (const HostileList& list : hostileLists()) {
    ProgramHarness h;
    h.dataDir.write("AH.1", list.bytes);
    typeLineAndOpenFinder(h);
    ASSERT_EQ(h.run(), VirtualConsole::kScriptEndStatus) << list.name;
    const VirtualConsole& c = h.console;
    EXPECT_TRUE(framedFromTheTopLeft(c)) << list.name << "\n" << h.screen();
    EXPECT_EQ(c.byteAt(24, 1), 200) << list.name;
    EXPECT_EQ(c.text(2, 5, 23), "Search Letters for (ah)") << list.name;
    EXPECT_EQ(c.text(23, 35, 28), "Enter search letter group: -") << list.name;
    // The cursor waits right behind the prompt, in column 35 + 28 = 63.
    EXPECT_EQ(c.cursor().row, 23) << list.name;
    EXPECT_EQ(c.cursor().col, 63) << list.name;
  }
}

TEST(HostileRhymeList, ResultStaysInItsFrameWithTheQuestionInside) {
  for (const HostileList& list : hostileLists()) {
    ProgramHarness h;
    h.dataDir.write("AH.1", list.bytes);
    typeLineAndOpenFinder(h).type("ab\r");
    ASSERT_EQ(h.run(), VirtualConsole::kScriptEndStatus) << list.name;
    const VirtualConsole& c = h.console;
    EXPECT_TRUE(framedFromTheTopLeft(c)) << list.name << "\n" << h.screen();
    // The frame's bottom edge is the last row drawn, the question the row
    // above it, wherever the frame ends.
    int bottom = 3;
    while (bottom < kScreenRows && c.byteAt(bottom, 1) != 200) ++bottom;
    // The search for the corner stops at the last row at the latest, so this check tells a found
    // corner from none at all.
    EXPECT_EQ(c.byteAt(bottom, 1), 200) << list.name << "\n" << h.screen();
    EXPECT_EQ(c.byteAt(bottom, 80), 188) << list.name;
    EXPECT_EQ(c.text(bottom - 1, 3, 27), "Search for another group? (") << list.name;
    for (int row = bottom + 1; row <= kScreenRows; ++row)
      EXPECT_EQ(c.rowText(row), std::string(80, ' ')) << list.name << ", row " << row;
  }
}

TEST(HostileRhymeList, WriterComesBackToThePoem) {
  for (const HostileList& list : hostileLists()) {
    ProgramHarness h;
    h.dataDir.write("AH.1", list.bytes);
    // ab runs the search, S asks for the words to keep, and the 300 typed characters are cut to
    // the 76 that the checks below expect.
    typeLineAndOpenFinder(h).type("ab\r").key('S').type(std::string(300, 'r') + "\r");
    ASSERT_EQ(h.run(), VirtualConsole::kScriptEndStatus) << list.name;
    const VirtualConsole& c = h.console;
    EXPECT_EQ(c.text(22, 1, 8), "Alt-Menu") << list.name << "\n" << h.screen();
    EXPECT_EQ(c.byteAt(4, 13), 201) << list.name;
    ASSERT_GE(h.poem().lineCount, 1) << list.name;
    EXPECT_EQ(h.line(1).substr(0, 5), "Roses") << list.name;
    EXPECT_EQ(h.program->aids.rhymeWords, std::string(76, 'r')) << list.name;
    EXPECT_NE(c.rowText(23).find(std::string(76, 'r')), std::string::npos) << list.name;
  }
}

}  // namespace
}  // namespace lyra
