#pragma once

namespace lyra {

struct Program;

// Clears the screen and draws the empty writing box in the current
// geometry; the next cycle of the editor repaints its contents. Every screen
// that hands the screen back to the writing screen leaves this behind, so it
// stands below them all.
void redrawWritingBox(Program& program);

// The writing screen's warning that the poem has all the lines it may hold,
// on the row the Yes/No questions and the menu's hint use.
inline constexpr const char* kFullWarning = "All lines are used.  Delete a line with F3 before writing more.";
constexpr int kFullWarningRow = 21;
constexpr int kFullWarningCol = 10;

// Blanks that warning, if it is shown, so that a question or a hint written
// on its row is never mixed with it; the writing screen's next full repaint
// brings it back while the poem is still full.
void hideFullWarning(Program& program);

}  // namespace lyra
