// Page display: the window with its frame, shadow, marks and scroll bar,
// the text lines with their colour changes, the monochrome mapping and the
// link highlight with the cursor on it.

#include <gtest/gtest.h>

#include "console/Cp437.h"
#include "support/DocumentWriter.h"
#include "support/ProgramHarness.h"
#include "viewer/PageDisplay.h"

namespace lyra {
namespace {

using test::DocumentPlan;
using test::PagePlan;

// The value is a raw code page 437 byte such as 205, the form in which text() results are
// compared; comparisons of whole cells go through cp437::toUnicode instead.
std::string repeat(int ch, int count) { return std::string(count, static_cast<char>(ch)); }

PagePlan pageOfLines(int lines, int rows) {
  PagePlan page;
  page.frameLeft = 5;
  page.frameTop = 2;
  page.textRows = rows;
  for (int i = 1; i <= lines; ++i) page.line("line " + std::to_string(i));
  return page;
}

class PageDisplay : public ::testing::Test {
 protected:
  // The tests of this class script no Esc, so the viewer returns with stillOpen set and its window
  // still on the console, where the cells can be checked. Keys must be queued on the console
  // before this call, because the viewer reads them during it.
  test::ViewResult show(const DocumentPlan& plan) {
    return test::viewDocument(*h.program, test::installDocument(h.dataDir, plan));
  }
  test::ViewResult showPage(const PagePlan& page) {
    DocumentPlan plan;
    plan.pages = {page};
    return show(plan);
  }
  void fillScreen(char ch, int attr) {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        h.console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>(ch)), static_cast<std::uint8_t>(attr)});
  }
  test::ProgramHarness h;
};

TEST_F(PageDisplay, WindowFrameShadowAndDownMark) {
  fillScreen('x', 0x07);
  PagePlan page;  // T 3, L 5, 30 x 8: B 12, R 36
  // The magnitude picks the line characters, 2 giving the double corners 201 and 188, and the
  // minus sign adds the shadow.
  page.frameStyle = -2;
  page.hasNextPage = 1;
  page.line("Hello");
  ASSERT_TRUE(showPage(page).stillOpen);

  EXPECT_EQ(h.console.cell(3, 5), (Cell{cp437::toUnicode(201), 0x1F}));
  EXPECT_EQ(h.console.cell(12, 36), (Cell{cp437::toUnicode(188), 0x1F}));
  EXPECT_EQ(h.console.text(4, 6, 5), "Hello");
  EXPECT_EQ(h.console.cell(5, 6), (Cell{' ', 0x17}));
  // The shadow darkens what lies under it and keeps its characters.
  for (int row = 4; row <= 12; ++row)
    for (int col : {37, 38}) EXPECT_EQ(h.console.cell(row, col), (Cell{'x', 8})) << row << "," << col;
  // The bottom shadow lies on row B + 1 = 13 and starts two columns in from the left side, at L +
  // 2 = 7, while the right one covers the two columns R + 1 and R + 2 from row T + 1 down.
  for (int col = 7; col <= 38; ++col) EXPECT_EQ(h.console.cell(13, col), (Cell{'x', 8})) << col;
  // Three cells just outside the shadow, left of its start, beside the top frame row and below it,
  // must keep the background's attribute.
  EXPECT_EQ(h.console.cell(13, 6), (Cell{'x', 0x07}));
  EXPECT_EQ(h.console.cell(3, 37), (Cell{'x', 0x07}));
  EXPECT_EQ(h.console.cell(14, 20), (Cell{'x', 0x07}));
  // The down mark sits in the bottom frame; no up mark without history.
  EXPECT_EQ(h.console.text(12, 32, 3), std::string(" \x1F "));
  EXPECT_EQ(h.console.attr(12, 33), 0x1F);
  // The same three columns of the top frame still show the double line, which is where an up mark
  // would have broken it.
  EXPECT_EQ(h.console.text(3, 32, 3), repeat(205, 3));
}

// With 30 lines in 20 rows the top line can be at most 30 - 20 + 1 = 11. The thumb stands (rows -
// 3) x (top - 1) div (lines - rows) rows below T + 2, here 17 x 10 div 10 = 17, so on row 2 + 2 +
// 17 = 21. The arrows take the first and last text rows, which is why the thumb can't go there.
TEST_F(PageDisplay, ScrollBarThumbRunsFromTheSecondToTheLastButOneRow) {
  PagePlan page = pageOfLines(30, 20);  // T 2, R 36
  page.frameAttr = 0x1F;
  h.console.extended(81);  // PgDn: to the last window, top line 11
  ASSERT_TRUE(showPage(page).stillOpen);
  EXPECT_EQ(h.console.cell(3, 36), (Cell{cp437::toUnicode(24), 0x71}));
  EXPECT_EQ(h.console.cell(22, 36), (Cell{cp437::toUnicode(25), 0x71}));
  EXPECT_EQ(h.console.cell(21, 36), (Cell{cp437::toUnicode(219), 0x1F}));  // T + 19
  // Every row between the upper arrow and the thumb shows the track character 176.
  for (int row = 4; row <= 20; ++row) EXPECT_EQ(h.console.cell(row, 36), (Cell{cp437::toUnicode(176), 0x1F})) << row;
  EXPECT_EQ(h.console.text(3, 6, 7), "line 11");
  EXPECT_EQ(h.console.text(22, 6, 7), "line 30");
}

TEST_F(PageDisplay, ThumbStartsOnTheSecondRowAndFollowsOneLineScrolls) {
  DocumentPlan plan;
  plan.pages = {pageOfLines(30, 20)};
  std::string path = test::installDocument(h.dataDir, plan);
  ASSERT_TRUE(test::viewDocument(*h.program, path).stillOpen);
  EXPECT_EQ(h.console.byteAt(4, 36), 219);  // T + 2

  h.console.extended(80).extended(80);  // Down twice: one line each
  ASSERT_TRUE(test::viewDocument(*h.program, path).stillOpen);
  EXPECT_EQ(h.console.text(3, 6, 6), "line 3");
  EXPECT_EQ(h.console.text(22, 6, 7), "line 22");
  // (20 - 3) x 2 div 10 = 3 rows below T + 2.
  EXPECT_EQ(h.console.byteAt(7, 36), 219);
  // The thumb's former row must be track again, or a scroll would leave two thumbs.
  EXPECT_EQ(h.console.byteAt(4, 36), 176);
}

// The first case has exactly as many lines as rows, the limit at which nothing needs scrolling.
// The second has lines to scroll but only 5 rows. In both, each text row must keep the plain
// double side 186 in column 36.
TEST_F(PageDisplay, NoScrollBarWhenTheLinesFitOrTheWindowIsLow) {
  struct Case {
    int lines, rows;
  } cases[] = {{20, 20}, {12, 5}};
  for (const Case& c : cases) {
    // A harness of its own for each case keeps the first window from remaining on the screen that
    // the second is checked on.
    test::ProgramHarness run;
    DocumentPlan plan;
    plan.pages = {pageOfLines(c.lines, c.rows)};
    ASSERT_TRUE(test::viewDocument(*run.program, test::installDocument(run.dataDir, plan)).stillOpen);
    for (int row = 3; row <= 2 + c.rows; ++row) EXPECT_EQ(run.console.byteAt(row, 36), 186) << row;
  }
}

// The high digit moves down whole, but only the low three bits of the foreground move up, as the
// top bit of a background would mean blinking. So 0x1F gives F & 7 = 7 above 1, that is 0x71, and
// 0x8E gives E & 7 = 6 above 8, that is 0x68.
TEST(ScrollArrows, FrameColoursExchanged) {
  struct Case {
    int frame, arrows;
  } cases[] = {{0x1F, 0x71}, {0x8E, 0x68}, {0x07, 0x70}, {0x70, 0x07}};
  for (const Case& c : cases) EXPECT_EQ(scrollArrowAttr(c.frame), c.arrows) << c.frame;
}

TEST_F(PageDisplay, ShortPageShowsBlankRowsAndStaysAtTheTop) {
  PagePlan page = pageOfLines(3, 10);
  page.textAttr = 0x2A;
  h.console.extended(81).extended(80);
  ASSERT_TRUE(showPage(page).stillOpen);
  EXPECT_EQ(h.console.text(3, 6, 6), "line 1");
  EXPECT_EQ(h.console.text(5, 6, 6), "line 3");
  for (int row = 6; row <= 12; ++row) {
    EXPECT_EQ(h.console.text(row, 6, 30), std::string(30, ' ')) << row;
    EXPECT_EQ(h.console.attr(row, 6), 0x2A);
  }
}

TEST_F(PageDisplay, ColourChangesCuttingAndTheFieldEnd) {
  PagePlan page;  // L 5, W 30: the field is columns 6..35
  page.textAttr = 0x17;
  // A 0 byte and the attribute after it take up no cell. The length is given because the string
  // would otherwise end at its first 0. The last colour, 0x07, also fills the blanks up to column
  // 35.
  page.line(std::string("\0\x1FHi\0\x07", 6));
  page.line(std::string(40, 'w'));
  // The cut counts cells, not bytes: 27 + 2 + 3 = 32 bytes are stored, yet the 30 visible
  // characters just fill the field, and "bcd" must not lose its end.
  page.line(std::string(27, 'a') + std::string("\0\x4E", 2) + "bcd");  // stretch ends on the last cell
  page.line(std::string("ab\0", 3));  // a change cut short ends the line
  ASSERT_TRUE(showPage(page).stillOpen);

  EXPECT_EQ(h.console.text(4, 6, 3), "Hi ");
  EXPECT_EQ(h.console.attr(4, 6), 0x1F);
  EXPECT_EQ(h.console.attr(4, 7), 0x1F);
  EXPECT_EQ(h.console.attr(4, 8), 0x07);
  EXPECT_EQ(h.console.attr(4, 35), 0x07);

  EXPECT_EQ(h.console.text(5, 6, 30), std::string(30, 'w'));
  EXPECT_EQ(h.console.cell(5, 36), (Cell{cp437::toUnicode(186), 0x1F}));  // the frame stays

  EXPECT_EQ(h.console.text(6, 33, 3), "bcd");
  EXPECT_EQ(h.console.attr(6, 32), 0x17);
  for (int col = 33; col <= 35; ++col) EXPECT_EQ(h.console.attr(6, col), 0x4E);
  EXPECT_EQ(h.console.cell(6, 36), (Cell{cp437::toUnicode(186), 0x1F}));

  EXPECT_EQ(h.console.text(7, 6, 3), "ab ");
}

TEST(MonoCodes, ChangesAlternateBetweenLinkAndText) {
  // Joining two marked texts gives one line with four changes, so the alternation is seen to go on
  // past the first pair. The old attributes play no part: the first and third change become 15,
  // the second and fourth 7.
  std::string line = test::markedText("A", 0x1F, "link", 0x1E, "B") + test::markedText("", 0x4F, "x", 0x31);
  mapMonoCodes(line, 15, 7);
  // The literal is split before "B" because a hex escape would take that letter in as another
  // digit.
  EXPECT_EQ(line, std::string("A\0\x0Flink\0\x07" "B\0\x0Fx\0\x07", 15));
  // An attribute of 0 is not taken for another change.
  std::string dark = test::markedText("A", 0x1F, "ab", 0x1E);
  mapMonoCodes(dark, 0, 7);
  // The scan has to step over the attribute byte it has just written. If it read that 0 as a
  // marker, "a" would be overwritten as an attribute.
  EXPECT_EQ(dark, std::string("A\0\0ab\0\x07", 7));
}

TEST_F(PageDisplay, CallerColoursReplaceThePagesAndMapItsColourChanges) {
  PagePlan page;
  page.line(test::markedText("A", 0x1F, "link", 0x1E, "B"));
  DocumentPlan plan;
  plan.pages = {page};
  auto result = test::viewDocumentWithColors(*h.program, test::installDocument(h.dataDir, plan),
                                             {0, 7, 7, 15, 112});
  ASSERT_TRUE(result.stillOpen);
  EXPECT_EQ(h.console.cell(3, 5), (Cell{cp437::toUnicode(201), 7}));
  EXPECT_EQ(h.console.text(4, 6, 6), "AlinkB");
  EXPECT_EQ(h.console.attr(4, 6), 7);
  // The page's 0x1F turns into the link colour 15, and its 0x1E before "B" goes back to the text
  // colour 7, which then also fills the rest of the row.
  for (int col = 7; col <= 10; ++col) EXPECT_EQ(h.console.attr(4, col), 15);
  EXPECT_EQ(h.console.attr(4, 11), 7);
  EXPECT_EQ(h.console.attr(4, 20), 7);
}

PagePlan pageWithLinks() {
  PagePlan page;
  page.frameLeft = 10;  // text column c stands in screen column 10 + c
  page.textRows = 5;
  page.line("  first link").line("").line("second").line("").line("").line("below");
  // The fourth argument is one less than the number of cells: 4 covers the five letters of
  // "first", from column 13 to 13 + 4 = 17.
  page.link(1, 3, 1, 4, 'F');  // columns 13..17
  page.link(3, 1, 1, 5, 'S');
  page.link(6, 1, 1, 4, 'B');  // below the window
  page.defaultLink = 1;
  return page;
}

TEST_F(PageDisplay, SelectedLinkIsHighlightedWithTheCursorOnItsSecondCell) {
  ASSERT_TRUE(showPage(pageWithLinks()).stillOpen);
  for (int col = 13; col <= 17; ++col) EXPECT_EQ(h.console.attr(4, col), 0x70) << col;
  // The cells on either side keep the text colour, which shows that the highlight is neither too
  // wide nor shifted.
  EXPECT_EQ(h.console.attr(4, 12), 0x17);
  EXPECT_EQ(h.console.attr(4, 18), 0x17);
  EXPECT_EQ(h.console.cursor().row, 4);
  EXPECT_EQ(h.console.cursor().col, 14);
  EXPECT_TRUE(h.console.cursor().visible);
}

TEST_F(PageDisplay, HighlightMovesOnlyAmongLinksInTheWindow) {
  h.console.extended(77);  // Right: to the second link
  ASSERT_TRUE(showPage(pageWithLinks()).stillOpen);
  // A link that loses the selection goes back to the link colour 0x1E, not to the text colour.
  for (int col = 13; col <= 17; ++col) EXPECT_EQ(h.console.attr(4, col), 0x1E) << col;
  for (int col = 11; col <= 16; ++col) EXPECT_EQ(h.console.attr(6, col), 0x70) << col;
  EXPECT_EQ(h.console.cursor().col, 12);

  test::ProgramHarness other;
  other.console.extended(77).extended(77);  // the third link is below the window
  DocumentPlan plan;
  plan.pages = {pageWithLinks()};
  ASSERT_TRUE(test::viewDocument(*other.program, test::installDocument(other.dataDir, plan)).stillOpen);
  for (int col = 11; col <= 16; ++col) EXPECT_EQ(other.console.attr(6, col), 0x70) << col;
  EXPECT_EQ(other.console.text(8, 11, 5), "     ");
  EXPECT_EQ(other.console.cursor().row, 6);
}

TEST_F(PageDisplay, WindowsThatWouldPassTheScreenEdgeAreMovedOntoIt) {
  struct Case {
    int left, top, cols, rows, style;
    int expectTop, expectLeft, expectBottom, expectRight;
  } cases[] = {
      {70, 20, 30, 8, -1, 15, 47, 24, 78},  // moved up and left, shadow kept on screen
      {0, 0, 10, 3, 1, 1, 1, 5, 12},        // a zero position becomes the corner
      {1, 1, 200, 40, 1, 1, 1, 25, 80},     // larger than the screen: cut
  };
  for (const Case& c : cases) {
    test::ProgramHarness run;
    PagePlan page;
    page.frameLeft = c.left;
    page.frameTop = c.top;
    page.textCols = c.cols;
    page.textRows = c.rows;
    page.frameStyle = c.style;
    DocumentPlan plan;
    plan.pages = {page};
    ASSERT_TRUE(test::viewDocument(*run.program, test::installDocument(run.dataDir, plan)).stillOpen);
    // Styles 1 and -1 share the single line corners 218 and 217, so one pair of checks serves all
    // cases.
    EXPECT_EQ(run.console.byteAt(c.expectTop, c.expectLeft), 218) << c.left;
    EXPECT_EQ(run.console.byteAt(c.expectBottom, c.expectRight), 217) << c.left;
  }
}

}  // namespace
}  // namespace lyra
