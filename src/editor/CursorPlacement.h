#pragma once
// Moving the writing screen's cursor to a place in the poem, scrolling the
// window only as far as it takes to show it.

#include "state/History.h"

namespace lyra {

struct Program;

// The cursor goes to the place (kept within the poem's lines and the text
// width); the whole screen is repainted in the next cycle.
void moveCursorTo(Program& program, CursorPlace place);

}  // namespace lyra
