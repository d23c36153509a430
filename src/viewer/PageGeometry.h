#pragma once
// Where a page window stands on the screen.

#include "viewer/ViewerState.h"

namespace lyra {

// Keeps the window with its shadow on the 80x25 screen: a window that would
// pass an edge is moved back onto the screen, and only one larger than the
// screen is cut down to the screen's size. Moving keeps the whole text
// readable, so it is preferred to cutting.
void fitWindowOnScreen(ViewerState& state);

// Puts the window's top left frame corner at (row, col), moved up and left
// as far as needed for the window and its shadow to end on the screen.
void placeWindowAt(ViewerState& state, int row, int col);

}  // namespace lyra
