#pragma once
// The viewer's screen services: they work on the console's cells directly
// (character and attribute) and, apart from setCursor and the cursor
// helpers, leave the cursor where it is. Cells outside the 80x25 screen are
// never touched.

#include <string_view>
#include <vector>

#include "console/ConsoleDevice.h"

namespace lyra {

// Rows and columns 1-based, both ends included.
struct Rect {
  int top = 1;
  int left = 1;
  int bottom = kScreenRows;
  int right = kScreenCols;
};

constexpr Rect kWholeScreen{1, 1, kScreenRows, kScreenCols};

// Given as the attribute, writes characters only and leaves each cell's
// attribute as it is (255 means the same).
constexpr int kKeepAttr = -1;

// Frame styles of drawFrame; any other value draws its own character all round.
constexpr int kFrameSingle = 1, kFrameDouble = 2, kFrameDoubleTop = 3, kFrameDoubleSide = 4;

using ScreenBuffer = std::vector<Cell>;  // a rectangle's cells, row by row

class ViewerScreen {
 public:
  explicit ViewerScreen(ConsoleDevice& device) : device_(device) {}

  void saveScreen(const Rect& area, ScreenBuffer& buffer) const;
  void restoreScreen(const Rect& area, const ScreenBuffer& buffer);
  void fillRegion(const Rect& area, int attr);
  void drawFrame(const Rect& area, int style, int attr);
  void paintRegion(const Rect& area, int attr);
  // From the cursor to the right along its row; the cursor stays put.
  void writeAtCursor(std::string_view text, int attr);
  void scrollRegionUp(const Rect& area, int rows);
  void scrollRegionDown(const Rect& area, int rows);

  CursorState getCursor() const { return device_.cursor(); }
  void setCursor(const CursorState& state) { device_.setCursor(state); }
  // Moves the cursor, showing or hiding it; its shape stays.
  void placeCursor(int row, int col, bool visible);
  void hideCursor();

  // Waits until the timer has ticked `ticks` times (18.2 a second).
  void waitTicks(int ticks);

 private:
  void putChar(int row, int col, std::uint8_t ch, int attr);
  void copyRow(int fromRow, int toRow, int left, int right);
  void blankRow(int row, int left, int right);

  ConsoleDevice& device_;
};

}  // namespace lyra
