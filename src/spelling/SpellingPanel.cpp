/*
 * Draws the spelling panel over its four rows and blanks them again. Suggestions run left to right
 * over two rows, and the count returned tells the caller which digits stand for a suggestion on
 * the screen.
 */
#include "spelling/SpellingPanel.h"

#include "console/ClippedText.h"
#include "core/Program.h"

namespace lyra::spell {

namespace {

constexpr int kFirstColumn = 2;
constexpr int kLastColumn = 79;
constexpr int kSuggestionRows[] = {22, 23};
constexpr const char* kKeys = "1-9 replace  A accept  I add to my words  Space or S next  Esc stop";

void blankRows(Console& c) {
  for (int row = kPanelTop; row <= kPanelBottom; ++row) c.printAt(row, 1, std::string(kScreenCols, ' '));
}

}  // namespace

std::size_t showSpellingPanel(Program& program, const PoemLine& word, const std::vector<PoemLine>& suggestions) {
  Console& c = program.console;
  const Settings& s = program.settings;
  c.setColors(s.textColor, s.backColor);
  blankRows(c);
  printClipped(c, kPanelTop, kFirstColumn, U"Not in the dictionary: \"" + word + U"\"", kPanelTop);
  if (suggestions.empty()) c.printAt(kSuggestionRows[0], kFirstColumn, "No suggestions.");
  std::size_t shown = 0;
  int rowIndex = 0, col = kFirstColumn;
  for (const PoemLine& suggestion : suggestions) {
    if (shown == kMostSuggestions) break;
    PoemLine item = std::u32string(1, static_cast<char32_t>(U'1' + shown)) + U" " + suggestion;
    // The item's last column decides: from column 2, 78 characters end at 79 and fit, while 79
    // characters do not.
    if (col + static_cast<int>(item.size()) - 1 > kLastColumn) {
      if (++rowIndex == 2) break;
      col = kFirstColumn;
    }
    // A suggestion wider than a whole row is not offered.
    if (col + static_cast<int>(item.size()) - 1 > kLastColumn) break;
    c.printAt(kSuggestionRows[rowIndex], col, item);
    // Leaves three blank columns: "1 bright" at column 2 ends at 9, and the next item starts at
    // 13.
    col += static_cast<int>(item.size()) + 3;
    ++shown;
  }
  c.printAt(kPanelBottom, kFirstColumn, kKeys);
  return shown;
}

void removeSpellingPanel(Program& program) {
  Console& c = program.console;
  // The rows are blanked in colours 7 on 0, then the writer's colours are set again for what is
  // printed next.
  c.setColors(7, 0);
  blankRows(c);
  c.setColors(program.settings.textColor, program.settings.backColor);
}

}  // namespace lyra::spell
