/*
 * Limits a window's size and position so that its frame and shadow stay on the screen, whose rows
 * and columns count from 1.
 */
#include "viewer/PageGeometry.h"

#include <algorithm>

#include "console/ConsoleDevice.h"

namespace lyra {

void fitWindowOnScreen(ViewerState& state) {
  int shadow = state.hasShadow() ? 1 : 0;
  // Two frame rows or columns, plus the shadow's one row and two columns.
  state.textRows = std::clamp(state.textRows, 1, kScreenRows - 2 - shadow);
  state.textCols = std::clamp(state.textCols, 1, kScreenCols - 2 - 2 * shadow);
  // The sizes must be limited first, or the upper bound here could fall below 1.
  state.frameTop = std::clamp(state.frameTop, 1, kScreenRows - state.textRows - 1 - shadow);
  state.frameLeft = std::clamp(state.frameLeft, 1, kScreenCols - state.textCols - 1 - 2 * shadow);
}

void placeWindowAt(ViewerState& state, int row, int col) {
  int shadow = state.hasShadow() ? 1 : 0;
  state.frameTop = row;
  state.frameLeft = col;
  // Row 20 with 8 text rows and a shadow moves to 15: the frame ends on row 24, the shadow on 25.
  if (row + state.textRows + shadow > kScreenRows - 1)
    state.frameTop = kScreenRows - 1 - state.textRows - shadow;
  if (col + state.textCols + 2 * shadow > kScreenCols - 1)
    state.frameLeft = kScreenCols - 1 - state.textCols - 2 * shadow;
  fitWindowOnScreen(state);
}

}  // namespace lyra
