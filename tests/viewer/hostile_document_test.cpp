// Hostile instruction documents through the whole viewer: cut short at any
// byte, with positions and counts pointing anywhere, and with links and
// lines reaching past their window. The viewer always comes back on Esc
// with the screen and cursor as it found them, and while a page is shown
// nothing is drawn outside the page's window.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "support/DocumentWriter.h"
#include "support/ProgramHarness.h"
#include "viewer/Viewer.h"

namespace lyra {
namespace {

using test::DocumentPlan;
using test::PagePlan;

constexpr int kPgDn = 81, kPgUp = 73, kDown = 80, kUp = 72, kHome = 71, kLeft = 75, kRight = 77;

// Byte positions in a document written without a prefix: the header at 0,
// the page index after it, then the jump table and the pages.
constexpr std::size_t kPageCountAt = 50, kPageIndexPosAt = 58, kJumpTablePosAt = 62;
constexpr std::size_t kFirstIndexEntryAt = kDocumentHeaderSize;

std::vector<Cell> cells(const ConsoleDevice& console) {
  std::vector<Cell> all;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) all.push_back(console.cell(row, col));
  return all;
}

void paintBackground(VirtualConsole& console) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col)
      console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>('a' + (row + col) % 26)), 0x07});
  console.setCursor(CursorState{7, 9, true, 6, 7});
}

// Keys that load pages, scroll, select and follow links and go back.
void queueReadingKeys(VirtualConsole& console) {
  console.key('\r').extended(kPgDn).extended(kDown).key('A').key('\r').extended(kPgUp);
  console.extended(kHome).key('\t').extended(kRight).key('\r').extended(kUp).extended(kLeft);
  console.extended(kPgDn).extended(kPgDn).key('1').key('\r').extended(kPgUp).extended(kHome);
}

std::string putInt16(std::string bytes, std::size_t at, int value) {
  bytes.at(at) = static_cast<char>(value & 0xFF);
  bytes.at(at + 1) = static_cast<char>((value >> 8) & 0xFF);
  return bytes;
}

std::string putInt32(std::string bytes, std::size_t at, long long value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// Two pages with links, a packed line with colour changes, and enough
// lines for a scroll bar.
DocumentPlan twoPages() {
  DocumentPlan plan;
  PagePlan first;
  first.line(test::markedText("Go ", 0x1E, "on", 0x17, " now")).link(1, 3, 1, 2, 'A');
  first.lines.push_back({std::string("\xC8\xFD\x05\xC4\xFF\x03\x00\x1F\xFC\x80", 10), true});
  first.link(2, 1, 2, 6, '1').link(2, 9, 3, 1, 'A');
  first.hasNextPage = 1;
  first.defaultLink = 1;
  PagePlan second;
  second.frameStyle = -3;
  second.historyMode = 2;
  for (int i = 0; i < 20; ++i) second.line("line " + std::to_string(i));
  second.link(15, 0, 3, 4, 'A');
  plan.pages = {first, second};
  plan.jumpTargets = {2, -1, -2};
  return plan;
}

class HostileDocument : public ::testing::Test {
 protected:
  // Shows `bytes` as the document, reads it with the keys, then Esc.
  void readThrough(const std::string& bytes, const std::string& what) {
    h.dataDir.write("hostile.EXE", bytes);
    VirtualConsole console;
    paintBackground(console);
    const std::vector<Cell> before = cells(console);
    const CursorState cursorBefore = console.cursor();
    queueReadingKeys(console);
    console.key(27);
    Program program(Platform{console, h.files, h.printer, h.dataDir.path().string()});
    test::ViewResult result = test::viewDocument(program, (h.dataDir.path() / "hostile.EXE").string());
    ASSERT_FALSE(result.stillOpen) << what;
    ASSERT_EQ(cells(console), before) << what << "\n" << console.dump();
    ASSERT_EQ(console.cursor(), cursorBefore) << what;
  }
  test::ProgramHarness h;
};

TEST_F(HostileDocument, CutShortAtAnyByte) {
  const std::string whole = test::writeDocument(twoPages());
  for (std::size_t length = 0; length < whole.size(); ++length)
    readThrough(whole.substr(0, length), "cut to " + std::to_string(length) + " bytes");

  DocumentPlan afterPrefix = twoPages();
  afterPrefix.prefix = std::string(300, 'M');
  const std::string withTrailer = test::writeDocument(afterPrefix);
  for (std::size_t cut = 1; cut <= 200; cut += 7)
    readThrough(withTrailer.substr(0, withTrailer.size() - cut), "trailer cut by " + std::to_string(cut));
}

TEST_F(HostileDocument, PositionsAndCountsPointingAnywhere) {
  const std::string good = test::writeDocument(twoPages());
  const std::size_t firstPageAt = kFirstIndexEntryAt + 2 * kPageIndexEntrySize + 3 * kJumpRecordSize;
  const std::size_t firstLinkAt = firstPageAt + kPageHeaderSize;
  const std::size_t fileEnd = good.size();

  struct Patch {
    const char* name;
    std::string bytes;
  };
  const std::vector<Patch> patches{
      {"page count -1", putInt16(good, kPageCountAt, -1)},
      {"page count 32767", putInt16(good, kPageCountAt, 32767)},
      {"page count -32768", putInt16(good, kPageCountAt, -32768)},
      {"page index at -1", putInt32(good, kPageIndexPosAt, -1)},
      {"page index at the end", putInt32(good, kPageIndexPosAt, static_cast<long long>(fileEnd) - 3)},
      {"page index at INT32_MAX", putInt32(good, kPageIndexPosAt, INT32_MAX)},
      {"page index at INT32_MIN", putInt32(good, kPageIndexPosAt, INT32_MIN)},
      {"jump table at INT32_MIN", putInt32(good, kJumpTablePosAt, INT32_MIN)},
      {"jump table at INT32_MAX", putInt32(good, kJumpTablePosAt, INT32_MAX - 4)},
      {"page at -18", putInt32(good, kFirstIndexEntryAt, -18)},
      {"page at 0", putInt32(good, kFirstIndexEntryAt, 0)},
      {"page at the last byte", putInt32(good, kFirstIndexEntryAt, static_cast<long long>(fileEnd) - 1)},
      {"page at INT32_MAX", putInt32(good, kFirstIndexEntryAt, INT32_MAX)},
      {"window 255 by 255 at 255,255",
       putInt32(putInt16(good, firstPageAt, 0xFFFF), firstPageAt + 2, 0xFFFF)},
      {"window at 0,0", putInt16(good, firstPageAt, 0)},
      {"frame style -32768", putInt16(good, firstPageAt + 4, -32768)},
      {"255 lines, 255 links, default link 255",
       putInt16(putInt16(good, firstPageAt + 10, 0xFFFF), firstPageAt + 12, 0x00FF)},
      {"link on line -32768 at column 32767", putInt32(good, firstLinkAt, 0x7FFF8000LL)},
      {"link on line 32767 at column -32768", putInt32(good, firstLinkAt, 0x80007FFFLL)},
      {"link jumps to record -32768", putInt16(good, firstLinkAt + 4, -32768)},
      {"link jumps to record 0", putInt16(good, firstLinkAt + 4, 0)},
      {"link jumps to record 32767, 255 long", putInt16(putInt16(good, firstLinkAt + 4, 32767), firstLinkAt + 6, 0x41FF)},
      {"jump to page -32768", putInt16(good, kFirstIndexEntryAt + 2 * kPageIndexEntrySize, -32768)},
      {"jump to page 32767", putInt16(good, kFirstIndexEntryAt + 2 * kPageIndexEntrySize, 32767)},
  };
  for (const Patch& patch : patches) readThrough(patch.bytes, patch.name);

  DocumentPlan afterPrefix = twoPages();
  afterPrefix.prefix = std::string(300, 'M');
  std::string withTrailer = test::writeDocument(afterPrefix);
  const std::size_t headerPosAt = withTrailer.size() - kTrailerSize + 2;
  for (long long header : {-1LL, -68LL, static_cast<long long>(INT32_MAX), static_cast<long long>(INT32_MIN),
                           static_cast<long long>(withTrailer.size()) - 10})
    readThrough(putInt32(withTrailer, headerPosAt, header), "trailer names " + std::to_string(header));
}

// A window of known place and size whose links and lines reach far past
// it: while it is shown, every cell outside the window and its shadow is
// as it was.
TEST_F(HostileDocument, LinksAndLinesNeverPaintOutsideTheWindow) {
  PagePlan page;
  page.frameLeft = 20;
  page.frameTop = 6;
  page.textCols = 12;
  page.textRows = 6;
  page.frameStyle = -1;
  std::string longLine;
  for (int i = 0; i < 40; ++i) longLine += test::markedText("ab", 0x4F, "cd", 0x17);
  page.line(longLine);
  page.lines.push_back({std::string("\xFD\xFF\xDB\xFF\xFF\xFE\xFF\xB1", 8), true});
  for (int i = 0; i < 12; ++i) page.line(std::string(200, 'w'));
  page.link(1, -30, 1, 255, 'A').link(2, 10, 1, 255, 'B').link(-5, 1, 1, 3, 'C');
  page.link(400, 1, 1, 3, 'D').link(7, 32767, 1, 255, 'E');
  DocumentPlan plan;
  plan.pages = {page};
  plan.jumpTargets = {1};
  const std::string path = test::installDocument(h.dataDir, plan);

  // Rows 6..13 and columns 20..33, with the shadow one row and two columns more.
  auto insideWindow = [](int row, int col) { return row >= 6 && row <= 14 && col >= 20 && col <= 35; };
  const std::vector<std::vector<int>> keyRuns{
      {},          {'A'},       {'B'}, {'C', 'D'}, {'E'}, {-kDown, -kDown, -kDown}, {-kPgDn, -kPgDn, 'B'},
      {'\t', '\t', '\t', '\t'}, {-kDown, -kDown, -kDown, -kDown, -kDown, -kDown, -kDown, -kDown, -kUp}};
  for (const std::vector<int>& keys : keyRuns) {
    VirtualConsole console;
    paintBackground(console);
    const std::vector<Cell> before = cells(console);
    for (int key : keys) key < 0 ? console.extended(-key) : console.key(key);
    Program program(Platform{console, h.files, h.printer, h.dataDir.path().string()});
    ASSERT_TRUE(test::viewDocument(program, path).stillOpen);
    ASSERT_EQ(console.byteAt(6, 20), 218) << "the page is shown\n" << console.dump();
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col) {
        if (insideWindow(row, col)) continue;
        ASSERT_EQ(console.cell(row, col), before[(row - 1) * kScreenCols + (col - 1)])
            << "row " << row << " col " << col << " after " << keys.size() << " keys\n" << console.dump();
      }
    const CursorState& cursor = console.cursor();
    if (cursor.visible) {
      EXPECT_TRUE(cursor.row >= 7 && cursor.row <= 12 && cursor.col >= 21 && cursor.col <= 32)
          << "cursor at " << cursor.row << "," << cursor.col;
    }
  }
}

// The menu's Instruction command with a hostile document in its place: in
// colour and in monochrome, the writer reads, presses Esc and is back on
// the writing screen with the poem as it was.
TEST(HostileDocumentFromTheMenu, WriterComesBackToThePoem) {
  const std::string good = test::writeDocument(twoPages());
  std::string garbage;
  for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<char>((i * 7919 + i / 13) & 0xFF));
  struct Case {
    const char* name;
    std::string bytes;
    bool opens;  // a refused document gives the keys back to the writing screen at once
  };
  const std::vector<Case> documents{
      {"cut in its page text", good.substr(0, good.size() - 9), true},
      {"pages far beyond the file", putInt32(good, kFirstIndexEntryAt, INT32_MAX - 20), true},
      {"garbage behind a valid header", good.substr(0, kDocumentHeaderSize) + garbage, true},
      {"cut in its header", good.substr(0, 40), false},
      {"binary garbage", garbage, false},
  };
  for (bool monochrome : {false, true}) {
    for (const Case& document : documents) {
      test::ProgramHarness h;
      h.dataDir.write("LyraTutr.EXE", document.bytes);
      h.settings().monochrome = monochrome;
      h.setPoem({"Roses are red"});
      h.console.alt().key('I');
      if (document.opens) {
        queueReadingKeys(h.console);
        h.console.key(27);
      }
      h.resume();
      const VirtualConsole& c = h.console;
      EXPECT_EQ(c.text(22, 1, 8), "Alt-Menu") << document.name << "\n" << h.screen();
      EXPECT_NE(c.rowText(5).find("Roses are red"), std::string::npos) << document.name << "\n" << h.screen();
      EXPECT_EQ(h.line(1).substr(0, 14), "Roses are red ") << document.name;
      EXPECT_EQ(h.poem().lineCount, 1) << document.name;
    }
  }
}

}  // namespace
}  // namespace lyra
