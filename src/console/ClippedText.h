#pragma once
// Printing a text of any length without letting it run off the screen:
// a text that would pass the last allowed row is cut there, so that the
// screen never scrolls and nothing lands on rows it does not belong to.

#include <string>
#include <string_view>

namespace lyra {

class Console;

// The beginning of text that fits from row, col to column 80 of lastRow,
// wrapping at column 80 as printing does.
std::string_view fittingPart(std::string_view text, int row, int col, int lastRow);
std::u32string_view fittingPart(std::u32string_view text, int row, int col, int lastRow);

// printAt(row, col, ...) of as much of text as ends by column 80 of lastRow
// (lastRow = row keeps the text on its own row).
void printClipped(Console& console, int row, int col, std::string_view text, int lastRow);
void printClipped(Console& console, int row, int col, std::u32string_view text, int lastRow);

}  // namespace lyra
