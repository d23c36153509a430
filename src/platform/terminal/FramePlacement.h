#pragma once
// Where the 80x25 screen stands in the terminal's window: centred in a
// larger one (or in its top-left corner, as the writer chooses), and in a
// window of 24 rows with one row left out, a row that holds nothing where
// there is such a one.

#include "console/ConsoleDevice.h"
#include "platform/terminal/TerminalSession.h"

namespace lyra {

// The fewest rows the screen is shown in, one of its rows then out of sight.
constexpr int kFewestShownRows = kScreenRows - 1;

struct FramePlacement {
  int rowOffset = 0;  // the window's row of screen row r is r + rowOffset
  int colOffset = 0;
  int hiddenRow = 0;  // 1 or 25 in a window of 24 rows; 0: every row shown
  bool operator==(const FramePlacement&) const = default;
  bool plain() const { return rowOffset == 0 && colOffset == 0 && hiddenRow == 0; }
};

enum class ScreenPosition { Centred, TopLeft };

// The placement for a window of `size` (one that fits at least 80x24). Of
// rows 1 and 25 the one left out is row 25 when it is blank, else row 1 when
// that is blank, else the one the cursor is not on, else (no cursor) the one
// that holds less.
FramePlacement placeFrame(const TerminalSize& size, const Cell* cells, const CursorState& cursor,
                          ScreenPosition position);

}  // namespace lyra
