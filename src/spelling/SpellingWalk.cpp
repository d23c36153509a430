#include "spelling/SpellingWalk.h"

#include <algorithm>
#include <optional>

#include "console/Unicode.h"
#include "core/Program.h"
#include "spell/PoemWords.h"
#include "spelling/SpellingPanel.h"
#include "spelling/WordReplacement.h"

namespace lyra::spell {

namespace {

struct Found {
  int lineNo;
  WordSpan span;
};

// The way once round the poem: from the cursor's word to the end, then
// from the top to just before where it began.
class Walk {
 public:
  Walk(const PoemBuffer& poem, int startLine, int startIndex) : poem_(poem), startLine_(startLine) {
    lineNo_ = startLine;
    from_ = startIndex;
    // The word under the cursor is checked first, from its beginning.
    for (const WordSpan& run : wordRunsOf(poem.lineAt(startLine)))
      if (run.first <= startIndex && startIndex < run.end()) from_ = run.first;
    startIndex_ = from_;
  }

  // The next word that `checker` does not know, if any is left.
  std::optional<Found> next(const SpellChecker& checker) {
    const auto knows = [&checker](const std::string& word) { return checker.knows(word); };
    for (;;) {
      if (wrapped_ && lineNo_ > startLine_) return std::nullopt;
      const PoemLine line = poem_.lineAt(lineNo_);
      const bool lastLine = wrapped_ && lineNo_ == startLine_;
      for (const WordSpan& run : wordRunsOf(line)) {
        if (run.first < from_) continue;
        if (lastLine && run.end() > startIndex_) break;
        from_ = run.end();
        if (const std::optional<WordSpan> unknown = unknownPartOf(line, run, knows)) return Found{lineNo_, *unknown};
      }
      nextLine();
    }
  }

  // After a replacement the walk goes on after the new word; the place it
  // began moves with the text on its line.
  void replaced(const Found& found, int newLength) {
    from_ = found.span.first + newLength;
    if (found.lineNo == startLine_ && wrapped_) startIndex_ += newLength - found.span.length;
  }

 private:
  void nextLine() {
    from_ = 0;
    if (!wrapped_ && lineNo_ >= poem_.lineCount) {
      wrapped_ = true;
      lineNo_ = 1;
      return;
    }
    ++lineNo_;
  }

  const PoemBuffer& poem_;
  int startLine_;
  int startIndex_ = 0;
  int lineNo_ = 1;
  int from_ = 0;
  bool wrapped_ = false;
};

// Brings the line into the box (in the middle when it was out of view) and
// the cursor onto the word.
void showInBox(Program& program, const Found& found) {
  EditorState& e = program.editor;
  const int rows = program.window.visibleRows;
  if (found.lineNo <= e.topOffset || found.lineNo > e.topOffset + rows) e.topOffset = std::max(0, found.lineNo - (rows + 1) / 2);
  e.windowRow = found.lineNo - e.topOffset;
  e.cursorCol = found.span.first + 1;
}

void paintWord(Program& program, const Found& found) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  const PoemLine word = program.poem.lineAt(found.lineNo).substr(static_cast<std::size_t>(found.span.first),
                                                                 static_cast<std::size_t>(found.span.length));
  const int row = w.firstTextRow + program.editor.windowRow - 1;
  const int col = w.textLeft + found.span.first;
  // Reverse colours: the box's own, swapped.
  c.setColors(s.backColor, s.textColor);
  c.printAt(row, col, word);
  c.setColors(s.textColor, s.backColor);
  c.locate(row, col, true);
}

// A poem's lines begin with capitals, where the dictionary suggests less
// well than for the word in small letters (Teh: Te, Th, ... but teh: the):
// a capitalised word takes the small word's suggestions first, capitalised.
std::vector<PoemLine> suggestionsFor(const SpellChecker& checker, const PoemLine& word) {
  std::vector<std::string> asked;
  PoemLine small = word;
  const bool allCapitals = small.size() > 1 && unicode::upperCased(small) == small;
  if (!small.empty() && unicode::isUpperCase(small[0]) && !allCapitals) {
    small[0] = unicode::lowerCase(small[0]);
    asked = checker.suggestions(unicode::toUtf8(small));
  }
  const std::vector<std::string> own = checker.suggestions(unicode::toUtf8(word));
  asked.insert(asked.end(), own.begin(), own.end());
  std::vector<PoemLine> suggestions;
  for (const std::string& suggestion : asked)
    if (std::optional<std::u32string> text = unicode::fromUtf8(suggestion))
      if (std::all_of(text->begin(), text->end(), unicode::takesOneCell)) {
        PoemLine offered = inCaseOf(unicode::composed(*text), word);
        if (std::find(suggestions.begin(), suggestions.end(), offered) == suggestions.end())
          suggestions.push_back(std::move(offered));
      }
  return suggestions;
}

enum class Answer { GoOn, Changed, Stop };

// Reads keys until the writer has answered for the word shown: a digit
// replaces it (a replacement too wide for the line only rings), A and I
// accept it, Space or S pass it, Esc stops the check.
Answer answerFor(Program& program, SpellChecker& checker, Walk& walk, const Found& found, const PoemLine& word,
                 const std::vector<PoemLine>& suggestions, std::size_t offered) {
  for (;;) {
    const KeyCode key = program.console.readKey();
    if (key >= '1' && key < static_cast<KeyCode>('1' + offered)) {
      const PoemLine& replacement = suggestions[static_cast<std::size_t>(key - '1')];
      if (replaceWord(program, found.lineNo, found.span, replacement)) {
        walk.replaced(found, static_cast<int>(replacement.size()));
        return Answer::Changed;
      }
      program.console.beep();
      continue;
    }
    const char32_t letter = key < 128 ? unicode::upperCase(static_cast<char32_t>(key)) : 0;
    if (letter == U'A' || letter == U'I') {
      const std::string form = unicode::toUtf8(word);
      checker.accept(form);
      if (letter == U'I') program.wordBooks.addToWordList(form);
      return Answer::GoOn;
    }
    if (letter == U' ' || letter == U'S') return Answer::GoOn;
    if (key == kKeyEsc) return Answer::Stop;
    if (key != kKeyAlt) program.console.beep();  // Alt held alone means nothing here
  }
}

}  // namespace

std::u32string checkSpelling(Program& program, const std::function<void()>& repaintWritingScreen) {
  std::string message;
  SpellChecker* checker = program.wordBooks.spellChecker(message);
  if (!checker) return unicode::fromUtf8OrCp437(message);
  EditorState& e = program.editor;
  const EditorState before = e;
  Walk walk(program.poem, e.currentLine(), e.cursorCol - 1);
  int notFound = 0, changed = 0;
  Answer answer = Answer::GoOn;
  while (answer != Answer::Stop) {
    const std::optional<Found> found = walk.next(*checker);
    if (!found) break;
    ++notFound;
    const PoemLine word = program.poem.lineAt(found->lineNo).substr(static_cast<std::size_t>(found->span.first),
                                                                    static_cast<std::size_t>(found->span.length));
    const std::vector<PoemLine> suggestions = suggestionsFor(*checker, word);
    showInBox(program, *found);
    repaintWritingScreen();
    const std::size_t offered = showSpellingPanel(program, word, suggestions);
    paintWord(program, *found);
    answer = answerFor(program, *checker, walk, *found, word, suggestions, offered);
    if (answer == Answer::Changed) ++changed;
  }
  removeSpellingPanel(program);
  // Once round, the cursor is back where the check began; stopped, it stays
  // on the word it stopped at.
  if (answer != Answer::Stop) {
    e.cursorCol = before.cursorCol;
    e.windowRow = before.windowRow;
    e.topOffset = before.topOffset;
  }
  return unicode::fromUtf8OrCp437("Spelling checked: " + std::to_string(notFound) + " words not found, " +
                                   std::to_string(changed) + " changed.");
}

}  // namespace lyra::spell
