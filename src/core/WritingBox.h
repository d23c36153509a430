#pragma once

namespace lyra {

struct Program;

// Clears the screen and draws the empty writing box in the current
// geometry; the next cycle of the editor repaints its contents. Every screen
// that hands the screen back to the writing screen leaves this behind, so it
// stands below them all.
void redrawWritingBox(Program& program);

}  // namespace lyra
