/*
 * Turns the loaded page and the viewer state into screen output in three stages that build on each
 * other: the window for a new page, then the text lines, then the link highlight. Lines are
 * redrawn only when topLine differs from shownTopLine, by scrolling one row where that is enough.
 * The highlight comes last because it paints over the text and then records shownTopLine and
 * shownLink, which the next round compares against. The fields hasScrollBar and thumbRow carry the
 * scroll bar from the window stage to the line stage.
 */
#include "viewer/PageDisplay.h"

#include <algorithm>
#include <vector>

#include "viewer/PageLoading.h"

namespace lyra {

namespace {

constexpr std::uint8_t kUpMark = 0x1E;
constexpr std::uint8_t kDownMark = 0x1F;
constexpr std::uint8_t kArrowUp = 24;
constexpr std::uint8_t kArrowDown = 25;
constexpr std::uint8_t kScrollTrack = 176;
constexpr std::uint8_t kScrollThumb = 219;

Rect windowRect(const ViewerState& state) {
  return {state.frameTop, state.frameLeft, state.frameBottom(), state.frameRight()};
}

Rect textArea(const ViewerState& state) {
  return {state.frameTop + 1, state.frameLeft + 1, state.frameTop + state.textRows,
          state.frameLeft + state.textCols};
}

// Moves the cursor to do its writing, so callers cannot count on the old cursor position
// afterwards.
void putAt(ViewerScreen& screen, int row, int col, std::string_view text, int attr) {
  screen.placeCursor(row, col, false);
  screen.writeAtCursor(text, attr);
}

// The shadow lies outside the frame: two columns to its right, starting one row down, and one row
// below it, starting two columns in. A frame over rows 5 to 16 and columns 10 to 40 gets columns
// 41 and 42 on rows 6 to 16, and row 17 from column 12 to 42.
void drawShadow(ViewerScreen& screen, const ViewerState& state) {
  int bottom = state.frameBottom();
  int right = state.frameRight();
  screen.paintRegion({state.frameTop + 1, right + 1, bottom, right + 2}, kShadowAttr);
  screen.paintRegion({bottom + 1, state.frameLeft + 2, bottom + 1, right + 2}, kShadowAttr);
}

void drawMark(ViewerScreen& screen, const ViewerState& state, int row, std::uint8_t mark) {
  const char text[] = {' ', static_cast<char>(mark), ' '};
  putAt(screen, row, state.frameRight() - 4, std::string_view(text, 3), kKeepAttr);
}

// The bar replaces the right frame edge beside the text. It needs a page longer than the window,
// which also keeps the divisor in moveThumb above zero. Clearing thumbRow tells moveThumb that no
// old thumb has to be erased.
void drawScrollBar(ViewerScreen& screen, ViewerState& state) {
  state.hasScrollBar = false;
  state.thumbRow = 0;
  if (state.pageLines <= state.textRows || state.textRows <= 5) return;
  state.hasScrollBar = true;
  int column = state.frameRight();
  int arrowAttr = scrollArrowAttr(state.frameAttr);
  putAt(screen, state.frameTop + 1, column, std::string(1, static_cast<char>(kArrowUp)), arrowAttr);
  for (int row = state.frameTop + 2; row <= state.frameTop + state.textRows - 1; ++row)
    putAt(screen, row, column, std::string(1, static_cast<char>(kScrollTrack)), kKeepAttr);
  putAt(screen, state.frameTop + state.textRows, column,
        std::string(1, static_cast<char>(kArrowDown)), arrowAttr);
}

void drawLine(ViewerScreen& screen, ViewerFiles& files, const ViewerState& state,
              const LineStarts& lineStarts, int line) {
  screen.placeCursor(state.frameTop + 1 + (line - state.topLine), state.frameLeft + 1, false);
  std::string text = getLine(files, state, line, lineStarts);
  // This must come before printing, which takes the attribute bytes from the text itself.
  if (state.monoCodes) mapMonoCodes(text, state.linkAttr, state.textAttr);
  printColoredLine(screen, text, state.textCols, state.textAttr);
}

// The last permitted top line puts the page's last line on the bottom row: 30 lines in 10 rows
// stop at 21. A page shorter than the window gives a value below 1 in the first step, so the
// second step must follow it.
void keepTopLineInPage(ViewerState& state) {
  if (state.topLine + state.textRows > state.pageLines + 1)
    state.topLine = state.pageLines - state.textRows + 1;
  if (state.topLine < 1) state.topLine = 1;
}

void moveThumb(ViewerScreen& screen, ViewerState& state) {
  int top = state.frameTop;
  int rows = state.textRows;
  long long travel = static_cast<long long>(rows - 3) * (state.topLine - 1);
  int thumb = top + 2 + static_cast<int>(travel / (state.pageLines - rows));
  if (thumb == state.thumbRow) return;
  int column = state.frameRight();
  if (state.thumbRow != 0)
    putAt(screen, state.thumbRow, column, std::string(1, static_cast<char>(kScrollTrack)), kKeepAttr);
  putAt(screen, thumb, column, std::string(1, static_cast<char>(kScrollThumb)), kKeepAttr);
  state.thumbRow = thumb;
}

}  // namespace

// The foreground's intensity bit is dropped so that the new background stays within 0 to 7: 0x1E
// becomes 0x61.
int scrollArrowAttr(int frameAttr) {
  return (frameAttr / 16) + ((frameAttr % 16) % 8) * 16;
}

void drawPageWindow(ViewerScreen& screen, ViewerState& state) {
  Rect window = windowRect(state);
  screen.fillRegion(window, state.textAttr);
  screen.drawFrame(window, std::abs(state.frameStyle), state.frameAttr);
  if (state.hasShadow()) drawShadow(screen, state);
  if (state.historyDepth != 0) drawMark(screen, state, state.frameTop, kUpMark);
  if (state.hasNextPage != 0) drawMark(screen, state, state.frameBottom(), kDownMark);
  drawScrollBar(screen, state);
}

void drawPageLines(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
                   const LineStarts& lineStarts) {
  if (state.topLine == state.shownTopLine) return;
  screen.hideCursor();
  keepTopLineInPage(state);
  Rect area = textArea(state);
  // After a move by one line the rows already shown are shifted, and only the line that comes into
  // view is read and drawn. Any other distance, including the first drawing of a page, redraws
  // every row.
  if (state.topLine == state.shownTopLine - 1) {
    screen.scrollRegionDown(area, 1);
    drawLine(screen, files, state, lineStarts, state.topLine);
  } else if (state.topLine == state.shownTopLine + 1) {
    screen.scrollRegionUp(area, 1);
    drawLine(screen, files, state, lineStarts, state.topLine + state.textRows - 1);
  } else {
    for (int line = state.topLine; line < state.topLine + state.textRows; ++line)
      drawLine(screen, files, state, lineStarts, line);
  }
  if (state.hasScrollBar) moveThumb(screen, state);
}

// The search for the next colour change starts after the attribute just
// written, so that an attribute byte of 0 is not taken for the start of
// another change.
void mapMonoCodes(std::string& line, int linkAttr, int textAttr) {
  // Each line starts again with the link attribute, so a link's colours cannot carry over into the
  // next line.
  bool marking = true;
  for (std::size_t at = line.find('\0'); at != std::string::npos && at + 1 < line.size();
       at = line.find('\0', at + 2)) {
    line[at + 1] = static_cast<char>(marking ? linkAttr : textAttr);
    marking = !marking;
  }
}

void printColoredLine(ViewerScreen& screen, std::string_view line, int width, int attr) {
  std::string chars;
  std::vector<int> attrs;
  int current = attr;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '\0') {
      // A colour change; a 0 with no attribute after it ends the line.
      if (at + 1 >= line.size()) break;
      // The cast keeps attributes of 128 and above from turning negative where char is signed.
      current = static_cast<std::uint8_t>(line[++at]);
      continue;
    }
    if (static_cast<int>(chars.size()) < width) {
      chars.push_back(line[at]);
      attrs.push_back(current);
    }
  }
  // Text that fills the field leaves nothing to add here. For width 6, two characters, a change to
  // 0x1F and one more character give two cells in the starting attribute and four in 0x1F, three
  // of them blanks.
  attrs.resize(static_cast<std::size_t>(std::max(width, 0)), current);
  chars.resize(attrs.size(), ' ');

  // First the attributes of each stretch, then all characters over them.
  CursorState cursor = screen.getCursor();
  // The loop runs one step past the last cell so that the final stretch is painted too; a width of
  // 0 paints nothing.
  std::size_t start = 0;
  for (std::size_t at = 1; at <= attrs.size(); ++at) {
    if (at < attrs.size() && attrs[at] == attrs[start]) continue;
    int left = cursor.col + static_cast<int>(start);
    screen.paintRegion({cursor.row, left, cursor.row, cursor.col + static_cast<int>(at) - 1}, attrs[start]);
    start = at;
  }
  screen.writeAtCursor(chars, kKeepAttr);
}

bool isLinkVisible(const ViewerState& state, const LinkRecord& link) {
  return state.topLine <= link.linkLine && link.linkLine <= state.topLine + state.textRows - 1;
}

namespace {

// The link's cells, kept within the window's text field so that a link
// record reaching past it never paints the frame or the screen around.
struct LinkCells {
  int row, left, right;
  bool any() const { return left <= right; }
};

// Link columns count from 1 at the first text cell. With frameLeft 10 and 20 text columns, a link
// at column 18 with linkLength 5 would cover 28 to 33 and is cut to 28 to 30. A row outside the
// text field yields an empty range.
LinkCells linkCells(const ViewerState& state, const LinkRecord& link) {
  int row = link.linkLine + state.frameTop - state.topLine + 1;
  int first = state.frameLeft + link.linkColumn;
  int last = first + link.linkLength;
  LinkCells cells{row, std::max(first, state.frameLeft + 1),
                  std::min(last, state.frameLeft + state.textCols)};
  if (row <= state.frameTop || row > state.frameTop + state.textRows) cells.right = cells.left - 1;
  return cells;
}

}  // namespace

void paintLink(ViewerScreen& screen, const ViewerState& state, const LinkRecord& link, int attr) {
  LinkCells cells = linkCells(state, link);
  if (cells.any()) screen.paintRegion({cells.row, cells.left, cells.row, cells.right}, attr);
}

void updateHighlight(ViewerScreen& screen, ViewerState& state, const LinkList& links) {
  if (state.pageLinks == 0) {
    screen.hideCursor();
  } else {
    bool currentVisible = isLinkVisible(state, linkAt(links, state.currentLink));
    bool shownVisible = isLinkVisible(state, linkAt(links, state.shownLink));
    // The selection never rests on a link outside the window.
    if (!currentVisible) {
      state.currentLink = state.shownLink;
      currentVisible = shownVisible;
    }
    // A changed top line counts even when the selection stays, because redrawn lines have lost the
    // highlight.
    if (state.currentLink != state.shownLink || state.topLine != state.shownTopLine) {
      // The old link is painted first: when both are the same link, the selected attribute must be
      // the one that remains.
      if (shownVisible) paintLink(screen, state, linkAt(links, state.shownLink), state.linkAttr);
      if (currentVisible) {
        const LinkRecord& link = linkAt(links, state.currentLink);
        paintLink(screen, state, link, state.selectedLinkAttr);
        int col = std::clamp(state.frameLeft + link.linkColumn + 1, state.frameLeft + 1,
                             state.frameLeft + state.textCols);
        screen.placeCursor(link.linkLine + state.frameTop - state.topLine + 1, col, true);
      } else {
        screen.hideCursor();
      }
    }
  }
  // Recorded on pages without links as well, since drawPageLines relies on shownTopLine to skip
  // unneeded work.
  state.shownLink = state.currentLink;
  state.shownTopLine = state.topLine;
}

}  // namespace lyra
