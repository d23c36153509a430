/*
 * Works out the offsets that place the screen in the window. A window with too few rows loses one,
 * picked by cell contents and cursor; otherwise centring halves the spare space and the top-left
 * position leaves the offsets at zero.
 */
#include "platform/terminal/FramePlacement.h"

namespace lyra {

namespace {

// Cells that show a character: anything but a blank, in whatever colour.
int shownCells(const Cell* cells, int row) {
  int count = 0;
  for (int col = 1; col <= kScreenCols; ++col) {
    const Cell& cell = cells[(row - 1) * kScreenCols + (col - 1)];
    if (cell.character != U' ' && cell.character != 0) ++count;
  }
  return count;
}

int rowToHide(const Cell* cells, const CursorState& cursor) {
  const int bottom = shownCells(cells, kScreenRows);
  if (bottom == 0) return kScreenRows;
  const int top = shownCells(cells, 1);
  if (top == 0) return 1;
  if (cursor.visible) return cursor.row == kScreenRows ? 1 : kScreenRows;
  // On a tie the bottom row is hidden.
  return top < bottom ? 1 : kScreenRows;
}

}  // namespace

FramePlacement placeFrame(const TerminalSize& size, const Cell* cells, const CursorState& cursor,
                          ScreenPosition position) {
  FramePlacement placement;
  if (size.rows == 0 && size.cols == 0) return placement;  // the terminal does not say
  const bool centred = position == ScreenPosition::Centred;
  // An odd spare column falls to the right: 83 columns give offset 1.
  if (centred && size.cols > kScreenCols) placement.colOffset = (size.cols - kScreenCols) / 2;
  if (size.rows < kScreenRows) {
    placement.hiddenRow = rowToHide(cells, cursor);
    // With row 1 hidden, row 2 moves up to the window's first row; hiding row 25 shifts nothing.
    placement.rowOffset = placement.hiddenRow == 1 ? -1 : 0;
  } else if (centred) {
    placement.rowOffset = (size.rows - kScreenRows) / 2;
  }
  return placement;
}

}  // namespace lyra
