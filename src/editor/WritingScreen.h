#pragma once

namespace lyra {

struct Program;

// Where poem line n stands on the printed pages, for the indicator.
struct PagePosition {
  int rowInPage;
  int pageNo;
};
PagePosition pagePosition(int line, int pageLength);

// Clears the screen and draws the empty writing box in the current
// geometry; the next cycle of the editor repaints its contents.
void redrawWritingBox(Program& program);

// The writing screen's loop. It never returns normally: the program leaves
// it by ending or by a failure.
[[noreturn]] void runEditor(Program& program);

// Repaints everything of the writing screen but the box itself.
void repaintWritingScreen(Program& program);

// Blanks the all-lines-used warning on row 21, if it is shown, so that a
// question or a hint written on that row is never mixed with it; the next
// full repaint brings it back while the poem is still full.
void hideFullWarning(Program& program);

// Reprints the cursor's line at its screen row; with `clearFirst` the row's
// text area is blanked before. Marks the cycle as a partial redraw.
void reprintCurrentLine(Program& program, bool clearFirst);

}  // namespace lyra
