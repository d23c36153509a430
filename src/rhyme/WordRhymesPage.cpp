/*
 * Runs the full-screen list of a word's rhymes and adds the words picked there to the rhyme-words
 * line. The word at the cursor is turned into the data's form, its rhymes are laid out as rows of
 * cells, and a loop then scrolls, draws and handles one key at a time. The chosen word, the marks
 * and the row table all use indexes into one flat word list, so they hold only for the current
 * layout and are reset whenever another reading is shown. A word the data lacks, or the G key,
 * hands over to the rhyme finder instead.
 */
#include "rhyme/WordRhymesPage.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "console/KeyCodes.h"
#include "console/OptionPanel.h"
#include "core/Program.h"
#include "state/RhymeAids.h"
#include "rhyme/WordRhymeScreen.h"
#include "rhyme/WordRhymes.h"

namespace lyra {

namespace {

constexpr int kHeadingRow = 2;
constexpr int kFirstListRow = 4;
constexpr int kListRows = 17;  // rows 4..20; row 21 tells where the page stands
constexpr int kPlaceRow = 21;
constexpr int kFirstColumn = 3;
constexpr int kCellWidth = 13;  // a word of 12 letters and a blank
// The sixth cell starts at column 3 + 5 * 13 = 68, so a 12-letter word there ends at column 79 of
// the 80.
constexpr int kCellsPerRow = 6;
constexpr int kTitleColor = 14;
constexpr int kLabelColor = 11;
constexpr int kMarkedColor = 10;
constexpr std::size_t kMostRhymeWords = 76;

// One row of the page: a section's title, or words, each in one or more
// cells of the row.
struct PageRow {
  // Set on rows without entries; the drawing and the cursor moves tell a title row by its empty
  // entries, not by this text.
  std::string title;
  std::vector<std::size_t> entries;  // into Layout::words
  std::vector<int> cells;            // the first cell of each entry
};

// words and rowOf run in parallel and follow reading order, so adding 1 to a word's index gives
// the next word on the page, across rows and sections.
struct Layout {
  std::vector<OfferedRhyme> words;
  std::vector<std::size_t> rowOf;  // per word, its row
  std::vector<PageRow> rows;
};

int cellsFor(const OfferedRhyme& word) {
  const int width = static_cast<int>(word.word.size() + (word.label.empty() ? 0 : word.label.size() + 1));
  // Rounds up with at least one blank left over: a width of 12 gives 25 / 13 = 1 cell, 13 gives 26
  // / 13 = 2. The cap lets an overlong word still fit a row of its own.
  return std::min(kCellsPerRow, (width + kCellWidth) / kCellWidth);
}

Layout layOut(const WordRhymes& rhymes, const std::string& shownWord) {
  Layout layout;
  if (!rhymes.perfect) layout.rows.push_back({"No perfect rhymes for " + shownWord, {}, {}});
  for (const RhymeSection& section : rhymes.sections) {
    layout.rows.push_back({section.title, {}, {}});
    // Starting as if a row were full makes the section's first word open a new row below the
    // title.
    int cell = kCellsPerRow;
    for (const OfferedRhyme& word : section.words) {
      const int cells = cellsFor(word);
      // A word is not split between rows: after words of 1 and 2 cells, one of 4 would need 3 + 4
      // = 7 cells, so it opens the next row at cell 0.
      if (cell + cells > kCellsPerRow) {
        layout.rows.push_back({});
        cell = 0;
      }
      layout.rows.back().entries.push_back(layout.words.size());
      layout.rows.back().cells.push_back(cell);
      layout.rowOf.push_back(layout.rows.size() - 1);
      layout.words.push_back(word);
      cell += cells;
    }
  }
  return layout;
}

struct PageState {
  std::string form;      // the data's form of the word
  std::string shown;     // the word as the heading writes it
  int reading = 0;
  WordRhymes rhymes;
  Layout layout;
  std::size_t chosen = 0;  // into layout.words
  std::size_t top = 0;     // first row in view
  std::set<std::size_t> marked;  // words Space marked to keep together
};

// Scrolls no further than needed. With top at 0 and the chosen word on row 30, top becomes 30 - 17
// + 1 = 14, which puts that row last in view.
void keepChosenInView(PageState& page) {
  if (page.layout.words.empty()) return;
  std::size_t row = page.layout.rowOf[page.chosen];
  // A section's title stays in view with its first row.
  if (row > 0 && page.layout.rows[row - 1].entries.empty() && row - 1 < page.top) row -= 1;
  if (row < page.top) page.top = row;
  if (page.layout.rowOf[page.chosen] >= page.top + kListRows) page.top = page.layout.rowOf[page.chosen] - kListRows + 1;
}

void drawPage(Program& program, const PageState& page) {
  Console& c = program.console;
  const Settings& s = program.settings;
  openPanel(program.console, program.settings, 1, 1, 24, 80);
  std::string heading = page.shown + "  " + page.rhymes.sounds + ", " + page.rhymes.stress;
  if (page.rhymes.readingCount > 1)
    heading += "   (reading " + std::to_string(page.reading + 1) + " of " + std::to_string(page.rhymes.readingCount) + ")";
  c.printAt(kHeadingRow, kFirstColumn, heading.substr(0, 76));

  const Layout& layout = page.layout;
  for (int r = 0; r < kListRows && page.top + r < layout.rows.size(); ++r) {
    const PageRow& row = layout.rows[page.top + static_cast<std::size_t>(r)];
    const int screenRow = kFirstListRow + r;
    if (row.entries.empty()) {
      c.setColors(kTitleColor, s.backColor);
      c.printAt(screenRow, kFirstColumn, row.title.substr(0, 76));
      continue;
    }
    for (std::size_t e = 0; e < row.entries.size(); ++e) {
      const OfferedRhyme& word = layout.words[row.entries[e]];
      const int column = kFirstColumn + row.cells[e] * kCellWidth;
      const bool chosen = row.entries[e] == page.chosen;
      const int foreground = page.marked.count(row.entries[e]) ? kMarkedColor : s.textColor;
      // The chosen word is drawn in reversed colors; when it is also marked, the mark's color
      // becomes its background, so both states stay visible.
      c.setColors(chosen ? s.backColor : foreground, chosen ? foreground : s.backColor);
      c.printAt(screenRow, column, word.word.substr(0, 76));
      if (!word.label.empty()) {
        c.setColors(kLabelColor, s.backColor);
        c.printAt(screenRow, column + static_cast<int>(word.word.size()) + 1, word.label);
      }
    }
  }
  c.setColors(s.textColor, s.backColor);
  if (!layout.rows.empty()) {
    const std::size_t last = std::min(layout.rows.size(), page.top + kListRows);
    const std::string place = "rows " + std::to_string(page.top + 1) + "-" + std::to_string(last) + " of " +
                              std::to_string(layout.rows.size()) + ", " + std::to_string(layout.words.size()) +
                              " words";
    // Right-aligned: whatever its length, the text ends at column 78.
    c.printAt(kPlaceRow, 79 - static_cast<int>(place.size()), place);
  }
  c.printAt(22, kFirstColumn, "Arrows, PgUp, PgDn - choose   Space - mark more   Enter - keep them");
  c.printAt(23, kFirstColumn,
            page.rhymes.readingCount > 1 ? "G - the word's group in the rhyme lists   R - next reading   Esc - the poem"
                                         : "G - the word's group in the rhyme lists   Esc - the poem");
}

// The word of the row `rows` away whose cell is nearest the chosen one's.
std::size_t wordRowsAway(const Layout& layout, std::size_t chosen, int rows) {
  const std::size_t from = layout.rowOf[chosen];
  const PageRow& fromRow = layout.rows[from];
  // Entries and cells are parallel, so the position of the chosen word among the entries also
  // finds its cell. The word must be in the layout, which is why callers first make sure there are
  // words.
  const int cell = fromRow.cells[static_cast<std::size_t>(
      std::find(fromRow.entries.begin(), fromRow.entries.end(), chosen) - fromRow.entries.begin())];
  // The row `rows` away, or the last (first) one with words.
  long target = static_cast<long>(from) + rows;
  target = std::clamp<long>(target, 0, static_cast<long>(layout.rows.size()) - 1);
  // From a title the search goes back toward the starting row. That row holds the chosen word, so
  // it ends the loop at the latest, and the choice then stays where it was.
  const int step = rows > 0 ? -1 : 1;
  while (layout.rows[static_cast<std::size_t>(target)].entries.empty()) {
    target += step;
    if (target < 0 || target >= static_cast<long>(layout.rows.size())) return chosen;
  }
  const PageRow& to = layout.rows[static_cast<std::size_t>(target)];
  std::size_t best = 0;
  // Only a strictly smaller distance replaces the best, so on a tie the left word wins: from cell
  // 2, with words at cells 1 and 3, cell 1 is taken.
  for (std::size_t e = 1; e < to.entries.size(); ++e)
    if (std::abs(to.cells[e] - cell) < std::abs(to.cells[best] - cell)) best = e;
  return to.entries[best];
}

// One row down or up: past section titles to the next row of words.
std::size_t wordOneRowAway(const Layout& layout, std::size_t chosen, int direction) {
  // The distance is measured past the titles first, because wordRowsAway with a plain 1 would land
  // on a title, step back and leave the choice unmoved at the end of a section.
  long row = static_cast<long>(layout.rowOf[chosen]) + direction;
  while (row >= 0 && row < static_cast<long>(layout.rows.size()) && layout.rows[static_cast<std::size_t>(row)].entries.empty())
    row += direction;
  if (row < 0 || row >= static_cast<long>(layout.rows.size())) return chosen;
  return wordRowsAway(layout, chosen, static_cast<int>(row - static_cast<long>(layout.rowOf[chosen])));
}

// A page further on or back: the rows in view move by a page, and the
// chosen word with them.
void turnPage(PageState& page, int rows) {
  // The last top that still fills the view: 40 rows give 23. A list shorter than the view gives 0
  // and does not scroll.
  const long lastTop = std::max<long>(0, static_cast<long>(page.layout.rows.size()) - kListRows);
  page.top = static_cast<std::size_t>(std::clamp<long>(static_cast<long>(page.top) + rows, 0, lastTop));
  page.chosen = wordRowsAway(page.layout, page.chosen, rows);
}

void showReading(Program& program, PageState& page) {
  const metre::PronunciationData& data = program.pronunciations.get(program.settings.programDir);
  page.rhymes = rhymesOfWord(data, page.form, page.reading, program.start.rudeWords);
  page.layout = layOut(page.rhymes, page.shown);
  // Marks and choice are indexes into the layout just replaced; kept, they would point at other
  // words or past the end.
  page.marked.clear();
  page.chosen = 0;
  page.top = 0;
}

// Characters of UTF-8 text: the bytes that start one.
std::size_t charactersOf(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; }));
}

}  // namespace

void keepRhymeWord(RhymeAids& aids, const std::string& word) {
  // The hint the line starts with is no rhyme word to keep.
  const bool none = aids.rhymeWords.empty() || aids.rhymeWords == kDefaultRhymeWords;
  std::string words = none ? word : aids.rhymeWords + " " + word;
  // Words are dropped from the front, the oldest first, until the line fits: 74 characters plus a
  // blank and a 5-letter word make 80, so the first word goes with its blank. A single word left
  // too long is cut instead.
  while (charactersOf(words) > kMostRhymeWords) {
    const std::size_t blank = words.find(' ');
    words = blank == std::string::npos ? words.substr(0, kMostRhymeWords) : words.substr(blank + 1);
  }
  aids.rhymeWords = words;
  aids.aidsOn = 1;
}

void showWordRhymesPage(Program& program) {
  const PoemLine word = wordAtCursor(program);
  PageState page;
  // With no word, or one of apostrophes alone, the form stays empty and the data is not fetched
  // here.
  if (std::any_of(word.begin(), word.end(), [](char32_t c) { return c != U'\''; }))
    page.form = formInData(program.pronunciations.get(program.settings.programDir), word);
  if (page.form.empty()) {
    findRhymesOfWordAtCursor(program);  // names the word and asks for the sound
    return;
  }
  for (char ch : page.form) page.shown += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
  showReading(program, page);
  Console& c = program.console;
  for (;;) {
    // Has to come before drawing, since the key handling below moves the choice without making
    // sure that its row is in view.
    keepChosenInView(page);
    drawPage(program, page);
    const RawKey raw = c.waitKeyPress();
    const KeyCode key = raw.extended() ? raw.scan * 256 : keyCodeOf(raw.character);
    const bool anyWord = !page.layout.words.empty();
    if (key == kKeyEsc) break;
    if (key == kKeyEnter) {
      if (!anyWord) continue;
      // With nothing marked, Enter keeps the chosen word alone. Marked words are added in page
      // order, not in the order of marking, because the set is sorted by index.
      if (page.marked.empty()) page.marked.insert(page.chosen);
      for (std::size_t word : page.marked) keepRhymeWord(program.aids, page.layout.words[word].word);
      break;
    }
    if (key == ' ' && anyWord) {
      // Erase returns 0 when the word was not marked, so Space switches the mark on and off.
      if (!page.marked.erase(page.chosen)) page.marked.insert(page.chosen);
      continue;
    }
    if (key == 'g' || key == 'G') {
      // The finder draws its boxes without clearing the whole screen, so this page has to go
      // first. The return skips the release below; the finder's entry does its own.
      c.clearScreen();
      findRhymesOfWordAtCursor(program);
      return;
    }
    if ((key == 'r' || key == 'R') && page.rhymes.readingCount > 1) {
      // Wraps around: with 3 readings, index 2 is followed by 0. The heading relies on the index
      // staying in this range.
      page.reading = (page.reading + 1) % page.rhymes.readingCount;
      showReading(program, page);
      continue;
    }
    // The moves below look up the chosen word's row, and size() - 1 would wrap around for an empty
    // list, so without words they are not reached.
    if (!anyWord) continue;
    const std::size_t last = page.layout.words.size() - 1;
    switch (key) {
      case kKeyRight: page.chosen = std::min(page.chosen + 1, last); break;
      case kKeyLeft: page.chosen = page.chosen == 0 ? 0 : page.chosen - 1; break;
      case kKeyDown: page.chosen = wordOneRowAway(page.layout, page.chosen, 1); break;
      case kKeyUp: page.chosen = wordOneRowAway(page.layout, page.chosen, -1); break;
      case kKeyPgDn: turnPage(page, kListRows); break;
      case kKeyPgUp: turnPage(page, -kListRows); break;
      case kKeyHome: page.chosen = 0; break;
      case kKeyEnd: page.chosen = last; break;
      default: break;
    }
  }
  c.clearScreen();
  // Done with the data; unless the verse margin reads it, nothing does.
  if (!program.settings.verseMargin) program.pronunciations.release();
}

}  // namespace lyra
