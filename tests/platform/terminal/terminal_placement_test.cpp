// The screen in windows of other sizes: centred in a larger one, 24 of its
// rows in a window of 24, and the too-small message broken between words.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/Cp437.h"
#include "console/KeyCodes.h"
#include "console/Unicode.h"
#include "platform/terminal/FramePlacement.h"
#include "platform/terminal/FrameWriter.h"
#include "platform/terminal/WrappedText.h"
#include "support/ProgramHarness.h"
#include "support/TerminalModel.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::TerminalModel;

struct Shot {
  ScreenCells cells;
  CursorState cursor;
};

Shot shotOf(const ProgramHarness& h) {
  Shot shot;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col)
      shot.cells[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)] = h.console.cell(row, col);
  shot.cursor = h.console.cursor();
  return shot;
}

std::string rowOf(const Shot& shot, int row) {
  std::u32string text;
  for (int col = 1; col <= kScreenCols; ++col)
    text += shot.cells[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)].character;
  std::string out;
  for (char32_t c : text) appendGlyph(out, c);
  return out;
}

void installShippedDocument(ProgramHarness& h) {
  std::filesystem::copy_file(std::filesystem::path(LYRAFORM_BUILD_DATA_DIR) / "LyraTutr.EXE",
                             h.dataDir.path() / "LyraTutr.EXE");
}

// A rhyme list whose group fills the finder's frame, which runs from row 1
// to row 25, with the question on row 24 and no cursor shown.
void showRhymeGroup(ProgramHarness& h) {
  std::string list = "-BIG  group\r\n";
  for (int i = 1; i <= 40; ++i) list += "word" + std::to_string(i) + "\r\n";
  h.dataDir.write("AH.1", list);
  h.console.key(' ').keyCode(kKeyF2).key('1').type("ah\r").type("big\r");
  h.run();
}

// The row a window of 24 rows leaves out, for screens that leave row 25
// blank, row 1 blank, neither (the cursor's row stays), and a viewer window.
TEST(FramePlacement, TwentyFourRowsLeaveOutABlankRowOrTheOneAwayFromTheCursor) {
  const TerminalSize small{24, 80};
  ProgramHarness writing;
  writing.runWriting();
  EXPECT_EQ(placeFrame(small, shotOf(writing).cells.data(), shotOf(writing).cursor, ScreenPosition::Centred),
            (FramePlacement{0, 0, 25}));

  ProgramHarness start;
  start.run();  // waits on the start-up screen
  EXPECT_EQ(placeFrame(small, shotOf(start).cells.data(), shotOf(start).cursor, ScreenPosition::Centred).hiddenRow,
            25);

  ProgramHarness finder;
  showRhymeGroup(finder);
  Shot found = shotOf(finder);
  ASSERT_EQ(found.cells[24 * kScreenCols].character, cp437::toUnicode(200)) << finder.screen();
  ASSERT_FALSE(found.cursor.visible);
  EXPECT_EQ(placeFrame(small, found.cells.data(), found.cursor, ScreenPosition::Centred).hiddenRow, 25);
  // With the cursor shown on row 25 the top row goes instead.
  found.cursor = CursorState{25, 10, true, 13, 13};
  EXPECT_EQ(placeFrame(small, found.cells.data(), found.cursor, ScreenPosition::Centred),
            (FramePlacement{-1, 0, 1}));

  ProgramHarness viewer;
  installShippedDocument(viewer);
  viewer.console.key(' ').alt().key('i');
  viewer.run();
  EXPECT_EQ(placeFrame(small, shotOf(viewer).cells.data(), shotOf(viewer).cursor, ScreenPosition::Centred).hiddenRow,
            25);

  // Row 1 blank, row 25 not: row 1 goes.
  Shot bottomUsed = shotOf(writing);
  for (int col = 1; col <= kScreenCols; ++col) {
    bottomUsed.cells[static_cast<std::size_t>(col - 1)].character = U' ';
    bottomUsed.cells[static_cast<std::size_t>(24 * kScreenCols + col - 1)].character = U'x';
  }
  EXPECT_EQ(placeFrame(small, bottomUsed.cells.data(), bottomUsed.cursor, ScreenPosition::Centred).hiddenRow, 1);
}

TEST(FramePlacement, LargerWindowsCentreTheScreenUnlessTheCornerIsChosen) {
  ProgramHarness h;
  h.runWriting();
  const Shot shot = shotOf(h);
  struct Case {
    TerminalSize size;
    ScreenPosition position;
    FramePlacement placement;
  };
  const Case cases[] = {
      {{25, 80}, ScreenPosition::Centred, {0, 0, 0}},
      {{30, 100}, ScreenPosition::Centred, {2, 10, 0}},
      {{31, 81}, ScreenPosition::Centred, {3, 0, 0}},
      {{30, 100}, ScreenPosition::TopLeft, {0, 0, 0}},
      {{24, 120}, ScreenPosition::Centred, {0, 20, 25}},
      {{24, 120}, ScreenPosition::TopLeft, {0, 0, 25}},
      {{0, 0}, ScreenPosition::Centred, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(placeFrame(c.size, shot.cells.data(), shot.cursor, c.position), c.placement)
        << c.size.cols << "x" << c.size.rows;
}

// The window shows the frame where it is placed, through a first frame and
// the changes of later ones (typing, a scrolled poem), and nothing around it.
TEST(FramePlacement, TheWindowShowsThePlacedFrame) {
  struct Case {
    int rows, cols;
    FramePlacement placement;
  };
  const Case cases[] = {{24, 80, {0, 0, 25}}, {24, 80, {-1, 0, 1}}, {30, 100, {2, 10, 0}}, {24, 90, {-1, 5, 1}}};
  for (const Case& c : cases) {
    ProgramHarness h;
    h.setPoem({"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
               "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen"});
    TerminalModel window(c.rows, c.cols);
    FrameWriter writer;
    writer.place(c.placement);
    auto check = [&](const std::string& when) {
      const Shot shot = shotOf(h);
      window.feed(writer.render(shot.cells, shot.cursor));
      for (int row = 1; row <= kScreenRows; ++row) {
        if (row == c.placement.hiddenRow) continue;
        const std::string shown = window.row(row + c.placement.rowOffset);
        EXPECT_EQ(unicode::fromUtf8OrCp437(shown).substr(static_cast<std::size_t>(c.placement.colOffset), kScreenCols),
                  unicode::fromUtf8OrCp437(rowOf(shot, row)))
            << when << ", row " << row << " in " << c.cols << "x" << c.rows;
      }
      if (c.placement.rowOffset > 0) {
        EXPECT_EQ(window.row(1), std::string(static_cast<std::size_t>(c.cols), ' '));
      }
      const int cursorRow = shot.cursor.row + c.placement.rowOffset;
      EXPECT_EQ(window.cursorRow(), cursorRow) << when;
      EXPECT_EQ(window.cursorCol(), shot.cursor.col + c.placement.colOffset) << when;
    };
    h.resume();
    check("first frame");
    h.console.type("abc");
    h.resume();
    check("typing");
    for (int i = 0; i < 17; ++i) h.console.keyCode(kKeyDown);
    h.resume();
    check("scrolled");
  }
}

TEST(TooSmallMessage, BreaksBetweenWordsOnly) {
  const std::string message = "LYRAFORM needs a window of at least 80x24 (80x25 shows every row); this one is 59x1. "
                              "Please make it larger.";
  EXPECT_EQ(wrappedAtWords(message, 200, 3), message);
  EXPECT_EQ(wrappedAtWords(message, 40, 10),
            "LYRAFORM needs a window of at least\r\n80x24 (80x25 shows every row); this one\r\nis 59x1. Please make "
            "it larger.");
  // Only as many lines as the window has.
  EXPECT_EQ(wrappedAtWords(message, 40, 1), "LYRAFORM needs a window of at least");
  // A word wider than the window is the one thing cut.
  EXPECT_EQ(wrappedAtWords("LYRAFORM needs", 5, 4), "LYRAF\r\nORM\r\nneeds");
}

}  // namespace
}  // namespace lyra
