/*
 * Cuts a text to the cells left between its start position and column 80 of the last allowed row,
 * then prints what remains through Console::printAt.
 */
#include "console/ClippedText.h"

#include "console/Console.h"

namespace lyra {

namespace {

template <typename View>
View fittingPartOf(View text, int row, int col, int lastRow) {
  // Full rows below the first, plus the rest of the first. From row 24, column 71 to row 25 that
  // is 80 + 10 = 90 characters.
  const long long room =
      static_cast<long long>(lastRow - row) * kScreenCols + (kScreenCols + 1 - col);
  if (room <= 0) return {};
  if (static_cast<long long>(text.size()) <= room) return text;
  return text.substr(0, static_cast<std::size_t>(room));
}

}  // namespace

std::string_view fittingPart(std::string_view text, int row, int col, int lastRow) {
  return fittingPartOf(text, row, col, lastRow);
}

std::u32string_view fittingPart(std::u32string_view text, int row, int col, int lastRow) {
  return fittingPartOf(text, row, col, lastRow);
}

void printClipped(Console& console, int row, int col, std::string_view text, int lastRow) {
  console.printAt(row, col, fittingPart(text, row, col, lastRow));
}

void printClipped(Console& console, int row, int col, std::u32string_view text, int lastRow) {
  console.printAt(row, col, fittingPart(text, row, col, lastRow));
}

}  // namespace lyra
