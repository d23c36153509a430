/*
 * Maps rows and columns counted from 1 onto one array laid out row by row, so row 2, column 1 is
 * element 80.
 */
#include "console/ConsoleDevice.h"

namespace lyra {

namespace {
bool onScreen(int row, int col) {
  return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
}
}  // namespace

Cell ConsoleDevice::cell(int row, int col) const {
  if (!onScreen(row, col)) return Cell{};
  return cells_[(row - 1) * kScreenCols + (col - 1)];
}

void ConsoleDevice::setCell(int row, int col, Cell value) {
  if (!onScreen(row, col)) return;
  cells_[(row - 1) * kScreenCols + (col - 1)] = value;
}

}  // namespace lyra
