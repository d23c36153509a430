#pragma once

namespace lyra {

struct Program;

// Where poem line n stands on the printed pages, for the indicator.
struct PagePosition {
  int rowInPage;
  int pageNo;
};
PagePosition pagePosition(int line, int pageLength);

// The Row, Col and Page indicator in the top right corner.
void paintIndicator(Program& program);

// The writing screen's loop. It never returns normally: the program leaves
// it by ending or by a failure.
[[noreturn]] void runEditor(Program& program);

// Repaints everything of the writing screen but the box itself.
void repaintWritingScreen(Program& program);

// Reprints the cursor's line at its screen row; with `clearFirst` the row's
// text area is blanked before. Marks the cycle as a partial redraw.
void reprintCurrentLine(Program& program, bool clearFirst);

}  // namespace lyra
