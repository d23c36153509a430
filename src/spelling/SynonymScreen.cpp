/*
 * Finds the word at or left of the cursor, looks up its synonyms and lets the writer pick one from
 * a scrolling list laid over the whole screen. The lookup comes first, and a missing word,
 * thesaurus or entry returns a note before anything is drawn. After that a loop draws the list,
 * reads one key and either moves the choice, tries the replacement or leaves. Headings and
 * synonyms share one flat vector of rows, and the choice and the scroll position are both indexes
 * into it.
 */
#include "spelling/SynonymScreen.h"

#include <algorithm>

#include "console/ClippedText.h"
#include "console/OptionPanel.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "spell/PoemWords.h"
#include "spell/SynonymLookup.h"
#include "spelling/WordReplacement.h"

namespace lyra::spell {

namespace {

constexpr int kTitleRow = 2;
constexpr int kFirstListRow = 4;
// The list fills rows 4 to 21, clear of the key line on row 23. PgUp and PgDn move by this same
// number.
constexpr int kListRows = 18;
constexpr int kKeysRow = 23;
constexpr int kHeadingColumn = 4;
constexpr int kSynonymColumn = 7;
constexpr int kLastColumn = 78;
constexpr const char* kKeys = "Up/Down, PgUp/PgDn choose   Enter replaces the word   Esc returns";

// One row of the list: a meaning's heading, or one of its synonyms.
struct ListRow {
  bool heading;
  PoemLine text;
};

std::vector<ListRow> rowsOf(const Synonyms& synonyms) {
  std::vector<ListRow> rows;
  for (const SynonymGroup& group : synonyms.groups) {
    rows.push_back({true, group.heading});
    for (const PoemLine& synonym : group.synonyms) rows.push_back({false, synonym});
  }
  return rows;
}

class SynonymList {
 public:
  SynonymList(Program& program, const PoemLine& word, const Synonyms& synonyms)
      : program_(program), word_(word), lookedUp_(synonyms.lookedUp), rows_(rowsOf(synonyms)) {
    // Row 0 is a heading when there are groups, so the search from there lands on the first
    // synonym.
    selected_ = nextChoice(0, 1);
  }

  const PoemLine& chosen() const { return rows_[static_cast<std::size_t>(selected_)].text; }

  // The target row is clamped first, then the search runs on in the direction of travel. With
  // headings at rows 0 and 3, Up from row 4 wants row 3 and lands on 2. Up from row 1 wants row 0,
  // finds nothing above, and the search back down returns to 1.
  void move(int rows) {
    const int direction = rows > 0 ? 1 : -1;
    const int wanted = std::clamp(selected_ + rows, 0, last());
    // Onto the nearest synonym, never a heading; at either end it stays.
    int landing = nextChoice(wanted, direction);
    if (landing < 0) landing = nextChoice(wanted, -direction);
    if (landing >= 0) selected_ = landing;
  }

  void draw() {
    Console& c = program_.console;
    const Settings& s = program_.settings;
    openPanel(c, s, 1, 1, 24, 80);
    PoemLine title = U"Synonyms of \"" + word_ + U"\"";
    // The form looked up is named only when it differs from the word in more than its capitals.
    if (unicode::upperCased(lookedUp_) != unicode::upperCased(word_)) title += U" (as \"" + lookedUp_ + U"\")";
    printClipped(c, kTitleRow, 3, title, kTitleRow);
    // The list scrolls so that the chosen synonym is in view.
    if (selected_ < top_) top_ = selected_;
    // With row 20 chosen and the top at 0, the top becomes 3, so rows 3 to 20 show and the choice
    // is on the last line.
    if (selected_ >= top_ + kListRows) top_ = selected_ - kListRows + 1;
    // A heading just above the top is pulled into view if a line is free for it. Without the last
    // test the choice, when on the bottom line, would be pushed out of view.
    if (top_ > 0 && rows_[static_cast<std::size_t>(top_ - 1)].heading && selected_ - top_ + 1 < kListRows) --top_;
    for (int i = 0; i < kListRows && top_ + i <= last(); ++i) {
      const ListRow& row = rows_[static_cast<std::size_t>(top_ + i)];
      const int screenRow = kFirstListRow + i;
      const int col = row.heading ? kHeadingColumn : kSynonymColumn;
      const std::u32string_view text = fittingPart(row.text, screenRow, col, screenRow);
      // The cut keeps text within column 78: at most 75 characters for a heading, 72 for a
      // synonym.
      const PoemLine shown(text.substr(0, static_cast<std::size_t>(std::max(0, kLastColumn - col + 1))));
      if (top_ + i == selected_) c.setColors(s.backColor, s.textColor);
      c.printAt(screenRow, col, shown);
      c.setColors(s.textColor, s.backColor);
    }
    c.printAt(kKeysRow, 3, kKeys);
    c.showCursor(false);
  }

 private:
  int last() const { return static_cast<int>(rows_.size()) - 1; }
  // The first synonym from `from` on in `direction`, or -1.
  int nextChoice(int from, int direction) const {
    // A start outside the rows fails the loop test at once and gives -1.
    for (int i = from; i >= 0 && i <= last(); i += direction)
      if (!rows_[static_cast<std::size_t>(i)].heading) return i;
    return -1;
  }

  Program& program_;
  PoemLine word_;
  PoemLine lookedUp_;
  std::vector<ListRow> rows_;
  int selected_ = 0;
  // Index of the row shown on the first list line, kept between draws so that the list scrolls
  // only when the choice leaves the view.
  int top_ = 0;
};

// Runs the list until a synonym replaces the word (true) or Esc.
bool chooseSynonym(Program& program, int lineNo, WordSpan span, const PoemLine& word, const Synonyms& synonyms) {
  SynonymList list(program, word, synonyms);
  for (;;) {
    list.draw();
    switch (const KeyCode key = program.console.readKey()) {
      case kKeyUp:
      case kKeyDown:
        list.move(key == kKeyUp ? -1 : 1);
        break;
      case kKeyPgUp:
      case kKeyPgDn:
        list.move(key == kKeyPgUp ? -kListRows : kListRows);
        break;
      case kKeyEnter:
        // The synonym takes the case of the word it replaces. If it does not fit, the poem is
        // unchanged and the list stays up for another choice.
        if (replaceWord(program, lineNo, span, inCaseOf(list.chosen(), word)))
          return true;
        program.console.beep();  // too wide for the line
        break;
      case kKeyEsc:
        return false;
      default:
        break;
    }
  }
}

}  // namespace

std::u32string showSynonyms(Program& program) {
  EditorState& e = program.editor;
  const int lineNo = e.currentLine();
  const PoemLine line = program.poem.lineAt(lineNo);
  const std::optional<WordSpan> span = wordAtOrLeftOf(line, e.cursorCol - 1);
  if (!span || span->length == 0) return U"No word at the cursor to find synonyms for.";
  const PoemLine word = line.substr(static_cast<std::size_t>(span->first), static_cast<std::size_t>(span->length));
  std::string message;
  const Thesaurus* thesaurus = program.wordBooks.thesaurus(message);
  if (!thesaurus) return unicode::fromUtf8OrCp437(message);
  // The dictionary is passed as a function, so it is asked for only if the lookup calls for it.
  const Synonyms synonyms =
      synonymsOf(*thesaurus, [&program]() -> const SpellChecker* { return program.wordBooks.dictionaryIfAny(); }, word);
  if (synonyms.empty()) return U"\"" + word + U"\" is not in the thesaurus.";
  // Span positions count from 0 and cursor columns from 1: a word starting at index 4 puts the
  // cursor in column 5.
  if (chooseSynonym(program, lineNo, *span, word, synonyms)) e.cursorCol = span->first + 1;
  // The list covered the writing box, so it is redrawn after Esc as well as after a replacement.
  redrawWritingBox(program);
  return {};
}

}  // namespace lyra::spell
