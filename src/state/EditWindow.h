#pragma once

namespace lyra {

// The geometry of the writing box, derived from the screen width.
struct EditWindow {
  int boxTop = 4;
  int boxBottom = 20;
  int boxLeft = 14;
  int boxRight = 67;
  int textLeft = 16;
  int textRight = 65;
  int textWidth = 50;
  int firstTextRow = 5;
  int visibleRows = 15;
};

// Derives the box columns from screenWidth, first lowering it to 74 when it
// is above.
void computeBoxColumns(int& screenWidth, EditWindow& window);

}  // namespace lyra
