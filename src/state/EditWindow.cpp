#include "state/EditWindow.h"

#include <cmath>

namespace lyra {

// Centres the box for the given text width. Width 50 gives left 14 and right 67, so the text runs
// from column 16 to 65, 50 columns again.
void computeBoxColumns(int& screenWidth, EditWindow& window) {
  if (screenWidth > 74) screenWidth = 74;
  int left = static_cast<int>(std::floor((78 - screenWidth) / 2.0));
  if (left < 2) left = 2;
  int right = screenWidth + left + 3;
  if (right > 79) right = 79;
  window.boxLeft = left;
  window.boxRight = right;
  window.textLeft = left + 2;
  window.textRight = right - 2;
  window.textWidth = window.textRight - window.textLeft + 1;
  window.firstTextRow = window.boxTop + 1;
  window.visibleRows = window.boxBottom - window.boxTop - 1;
}

}  // namespace lyra
