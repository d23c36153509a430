#include "editor/VerseMargin.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Program.h"
#include "metre/StanzaMarks.h"
#include "scansion/ScansionScreen.h"

namespace lyra {

namespace {

// Up to this width the box leaves five columns free right of its border.
constexpr int kWidestBoxWithMargin = 64;
constexpr int kMarginColor = 7;
constexpr int kGuessedColor = 14;
constexpr int kScreenBackground = 0;
// Stanzas longer than the window are read this many lines beyond it on
// either side: enough for a sonnet's rhymes, cheap for a long paragraph.
constexpr int kReachBeyondWindow = 15;

// Where the margin's fields stand: the count in two columns, the "!", the
// letter and its "~"; with room to spare, a blank after the border and one
// before the letter.
struct MarginColumns {
  int count, misfit, letter, near, last;
};

MarginColumns marginColumns(const EditWindow& w) {
  const int firstFree = w.boxRight + 2;
  const int free = 80 - firstFree + 1;
  const int count = free >= 7 ? firstFree + 1 : firstFree;
  const int letter = free >= 7 ? count + 4 : count + 3;
  return {count, count + 2, letter, letter + 1, letter + 1};
}

std::string metreLineOf(const PoemLine& line) {
  std::string text = metreTextOf(line);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool hasText(const PoemLine& line) { return line.find_first_not_of(U' ') != PoemLine::npos; }

// The marks of the lines first..last (lines of the poem), by stanza; the
// stanzas' marks are kept for the next frame, by their text.
std::vector<metre::LineMark> marksOfLines(Program& program, int first, int last) {
  const PoemBuffer& poem = program.poem;
  std::vector<metre::LineMark> marks(static_cast<std::size_t>(std::max(0, last - first + 1)));
  bool anyText = false;
  for (int n = first; n <= last && !anyText; ++n) anyText = hasText(poem.lineAt(n));
  if (!anyText) return marks;
  // Without the data file the margin stays empty.
  const metre::PronunciationData* data = program.pronunciations.ifPresent(program.settings.programDir);
  if (!data) return marks;

  const int from = std::max(1, first - kReachBeyondWindow);
  const int to = std::min(poem.lineCount, last + kReachBeyondWindow);
  int n = from;
  while (n <= to) {
    if (!hasText(poem.lineAt(n))) {
      ++n;
      continue;
    }
    const int start = n;
    std::vector<std::string> texts;
    for (; n <= to && hasText(poem.lineAt(n)); ++n) texts.push_back(metreLineOf(poem.lineAt(n)));
    if (n <= first || start > last) continue;
    const std::vector<metre::LineMark>& stanzaMarks = program.stanzaMarks.of(texts, data);
    for (int k = std::max(start, first); k < n && k <= last; ++k)
      marks[static_cast<std::size_t>(k - first)] = stanzaMarks[static_cast<std::size_t>(k - start)];
  }
  program.stanzaMarks.forgetUnused();
  return marks;
}

void printField(Console& c, int row, int col, const std::string& text, int color) {
  c.setColors(color, kScreenBackground);
  c.locate(row, col, false);
  c.printText(text);
}

void paintMark(Console& c, int row, const MarginColumns& at, const metre::LineMark& mark) {
  const int width = at.last - at.count + 1;
  printField(c, row, at.count, std::string(static_cast<std::size_t>(width), ' '), kMarginColor);
  if (mark.syllables == 0) return;
  const int shown = std::min(mark.syllables, 99);
  const std::string count = (shown < 10 ? " " : "") + std::to_string(shown);
  printField(c, row, at.count, count, mark.guessed ? kGuessedColor : kMarginColor);
  if (mark.misfit) printField(c, row, at.misfit, "!", kMarginColor);
  if (!mark.letter.empty()) printField(c, row, at.letter, mark.letter, kMarginColor);
}

}  // namespace

bool verseMarginFits(const Settings& settings) { return settings.screenWidth <= kWidestBoxWithMargin; }

void paintVerseMargin(Program& program) {
  const Settings& s = program.settings;
  if (!s.verseMargin || !verseMarginFits(s)) return;
  Console& c = program.console;
  const EditWindow& w = program.window;
  const MarginColumns at = marginColumns(w);
  const int first = program.editor.topOffset + 1;
  const std::vector<metre::LineMark> marks =
      program.aids.aidsOn == 1
          ? marksOfLines(program, first, std::min(program.poem.lineCount, first + w.visibleRows - 1))
          : std::vector<metre::LineMark>();
  for (int i = 0; i < w.visibleRows; ++i) {
    const metre::LineMark mark =
        static_cast<std::size_t>(i) < marks.size() ? marks[static_cast<std::size_t>(i)] : metre::LineMark{};
    paintMark(c, w.firstTextRow + i, at, mark);
  }
  c.setColors(s.textColor, s.backColor);
}

}  // namespace lyra
