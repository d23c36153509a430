/*
 * Draws straight into the console's cells. Text, frames and blanks go through putChar, which turns
 * code page 437 bytes into Unicode and drops positions off the screen; scrolling copies whole
 * cells with copyRow and clears the freed rows with blankRow. Saving and restoring walk a
 * rectangle in the same row-by-row order, so both need one of the same shape. Waits are measured
 * on the device's tick counter.
 */
#include "viewer/ViewerScreen.h"

#include <algorithm>

#include "console/Cp437.h"

namespace lyra {

namespace {

bool keepsAttr(int attr) { return attr == kKeepAttr || attr == 255; }

// The brace lists in frameCharsFor fill these in this order; all have one type, so a swap would
// compile and draw wrong edges.
struct FrameChars {
  std::uint8_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

FrameChars frameCharsFor(int style) {
  switch (style) {
    case kFrameSingle: return {196, 179, 218, 191, 192, 217};
    case kFrameDouble: return {205, 186, 201, 187, 200, 188};
    case kFrameDoubleTop: return {205, 179, 213, 184, 212, 190};
    case kFrameDoubleSide: return {196, 186, 214, 183, 211, 189};
    default: {
      // Style 42, for example, draws the whole frame in asterisks.
      auto ch = static_cast<std::uint8_t>(style);
      return {ch, ch, ch, ch, ch, ch};
    }
  }
}

bool onScreen(int row, int col) {
  return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}

}  // namespace

void ViewerScreen::putChar(int row, int col, std::uint8_t ch, int attr) {
  if (!onScreen(row, col)) return;
  Cell cell = device_.cell(row, col);
  cell.character = cp437::toUnicode(ch);
  if (!keepsAttr(attr)) cell.attr = static_cast<std::uint8_t>(attr);
  device_.setCell(row, col, cell);
}

void ViewerScreen::saveScreen(const Rect& area, ScreenBuffer& buffer) const {
  buffer.clear();
  for (int row = area.top; row <= area.bottom; ++row)
    for (int col = area.left; col <= area.right; ++col) buffer.push_back(device_.cell(row, col));
}

void ViewerScreen::restoreScreen(const Rect& area, const ScreenBuffer& buffer) {
  // An empty or short buffer leaves the remaining cells as they are.
  std::size_t next = 0;
  for (int row = area.top; row <= area.bottom; ++row)
    for (int col = area.left; col <= area.right && next < buffer.size(); ++col)
      device_.setCell(row, col, buffer[next++]);
}

void ViewerScreen::fillRegion(const Rect& area, int attr) {
  for (int row = area.top; row <= area.bottom; ++row)
    for (int col = area.left; col <= area.right; ++col) putChar(row, col, ' ', attr);
}

void ViewerScreen::drawFrame(const Rect& area, int style, int attr) {
  FrameChars chars = frameCharsFor(style);
  putChar(area.top, area.left, chars.topLeft, attr);
  putChar(area.top, area.right, chars.topRight, attr);
  putChar(area.bottom, area.left, chars.bottomLeft, attr);
  putChar(area.bottom, area.right, chars.bottomRight, attr);
  for (int col = area.left + 1; col < area.right; ++col) {
    putChar(area.top, col, chars.horizontal, attr);
    putChar(area.bottom, col, chars.horizontal, attr);
  }
  for (int row = area.top + 1; row < area.bottom; ++row) {
    putChar(row, area.left, chars.vertical, attr);
    putChar(row, area.right, chars.vertical, attr);
  }
}

void ViewerScreen::paintRegion(const Rect& area, int attr) {
  for (int row = area.top; row <= area.bottom; ++row)
    for (int col = area.left; col <= area.right; ++col) {
      // putChar is not used here, as it would take 255 to mean keep, so the bounds test has to be
      // made in this loop.
      if (!onScreen(row, col)) continue;
      Cell cell = device_.cell(row, col);
      cell.attr = static_cast<std::uint8_t>(attr);
      device_.setCell(row, col, cell);
    }
}

void ViewerScreen::writeAtCursor(std::string_view text, int attr) {
  const CursorState& cursor = device_.cursor();
  int col = cursor.col;
  // Bytes must be unsigned to reach codes above 127. Nothing wraps: from column 78, "hello" shows
  // only "hel".
  for (unsigned char ch : text) putChar(cursor.row, col++, ch, attr);
}

void ViewerScreen::copyRow(int fromRow, int toRow, int left, int right) {
  for (int col = left; col <= right; ++col)
    if (onScreen(toRow, col)) device_.setCell(toRow, col, device_.cell(fromRow, col));
}

void ViewerScreen::blankRow(int row, int left, int right) {
  for (int col = left; col <= right; ++col) putChar(row, col, ' ', kKeepAttr);
}

void ViewerScreen::scrollRegionUp(const Rect& area, int rows) {
  if (rows <= 0) return;
  int height = area.bottom - area.top + 1;
  int moved = std::max(0, height - rows);
  // Top row first, so each row is read before it is overwritten. Rows 5 to 14 by 3: 8 to 14 go to
  // 5 to 11, and 12 to 14 are blanked.
  for (int i = 0; i < moved; ++i) copyRow(area.top + rows + i, area.top + i, area.left, area.right);
  for (int row = area.top + moved; row <= area.bottom; ++row) blankRow(row, area.left, area.right);
}

void ViewerScreen::scrollRegionDown(const Rect& area, int rows) {
  if (rows <= 0) return;
  int height = area.bottom - area.top + 1;
  int moved = std::max(0, height - rows);
  // Bottom row first for the same reason; with rows 5 to 14 by 3, row 11 goes to 14 first and 5 to
  // 7 end up blank.
  for (int i = 0; i < moved; ++i)
    copyRow(area.bottom - rows - i, area.bottom - i, area.left, area.right);
  for (int row = area.top; row < area.top + (height - moved); ++row)
    blankRow(row, area.left, area.right);
}

void ViewerScreen::placeCursor(int row, int col, bool visible) {
  CursorState state = device_.cursor();
  state.row = std::clamp(row, 1, kScreenRows);
  state.col = std::clamp(col, 1, kScreenCols);
  state.visible = visible;
  device_.setCursor(state);
}

void ViewerScreen::hideCursor() {
  CursorState state = device_.cursor();
  state.visible = false;
  device_.setCursor(state);
}

void ViewerScreen::waitTicks(int ticks) {
  if (ticks <= 0) return;
  const long long target = device_.ticks() + ticks;
  // The first millisecond at which the timer shows the target tick.
  const long long targetMs = (target * 10000 + 181) / 182;
  // The tick count decides when to stop; sleeping at least 1 ms keeps a late tick from asking for
  // a sleep of zero or less.
  while (device_.ticks() < target)
    device_.sleepFor(static_cast<int>(std::max(1LL, targetMs - device_.millis())));
}

}  // namespace lyra

