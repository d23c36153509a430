/*
 * Counts the poem stanza by stanza, a stanza being a run of lines that are not blank, and shows
 * the totals on row 21. showPoemCounts adds each stanza to the whole and keeps the one holding the
 * cursor. It then waits for a key, blanks the row and only then passes the key to handleEditorKey.
 */
#include "editor/PoemCounts.h"

#include <string>
#include <vector>

#include "console/ClippedText.h"
#include "core/Program.h"
#include "editor/EditorKeys.h"
#include "metre/LineScanCache.h"
#include "metre/LineScansion.h"
#include "metre/LineWords.h"
#include "scansion/ScansionScreen.h"

namespace lyra {

namespace {

constexpr int kCountsRow = 21;

struct Counts {
  int lines = 0, words = 0, syllables = 0;
  std::string text() const {
    return std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + std::to_string(words) +
           (words == 1 ? " word, " : " words, ") + std::to_string(syllables) +
           (syllables == 1 ? " syllable" : " syllables");
  }
};

bool hasText(const PoemLine& line) { return line.find_first_not_of(U' ') != PoemLine::npos; }

std::string metreLineOf(const PoemLine& line) {
  std::string text = metreTextOf(line);
  // For a line of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The counts of one stanza, its syllables as F6 reads them in the stanza's
// metre.
Counts countStanza(const std::vector<std::string>& texts, const metre::PronunciationData& data,
                   metre::LineScanCache& scans) {
  Counts counts;
  // The stanza is scanned as a whole, and stanza.lines[i] is the reading of texts[i]. The cache
  // belongs to the program, so scans outlast this call.
  const metre::StanzaScan stanza = metre::scanStanza(texts, &data, &scans);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ++counts.lines;
    counts.words += static_cast<int>(metre::wordsOf(texts[i]).size());
    counts.syllables += stanza.lines[i].syllableCount();
  }
  return counts;
}

}  // namespace

void showPoemCounts(Program& program) {
  const metre::PronunciationData& data = program.pronunciations.get(program.settings.programDir);
  const PoemBuffer& poem = program.poem;
  const int cursorLine = program.editor.currentLine();
  // `here` stays at zeros when the cursor is on a blank line, as no stanza then holds it.
  Counts whole, here;
  // The loop header does not advance n: the body steps over one blank line or a whole stanza.
  for (int n = 1; n <= poem.lineCount;) {
    if (!hasText(poem.lineAt(n))) {
      ++n;
      continue;
    }
    const int first = n;
    std::vector<std::string> texts;
    for (; n <= poem.lineCount && hasText(poem.lineAt(n)); ++n) texts.push_back(metreLineOf(poem.lineAt(n)));
    const Counts stanza = countStanza(texts, data, program.stanzaMarks.scans);
    whole.lines += stanza.lines;
    whole.words += stanza.words;
    whole.syllables += stanza.syllables;
    if (cursorLine >= first && cursorLine < n) here = stanza;
  }
  Console& c = program.console;
  const Settings& s = program.settings;
  const std::string shown = whole.text() + "; this stanza: " + here.text();
  c.setColors(7, 0);
  c.printAt(kCountsRow, 1, std::string(80, ' '));
  printClipped(c, kCountsRow, 1, shown, kCountsRow);
  c.setColors(s.textColor, s.backColor);
  const EditWindow& w = program.window;
  const EditorState& e = program.editor;
  // Printing moved the cursor to row 21; it goes back to its place in the text while the key is
  // awaited.
  c.locate(w.firstTextRow + e.windowRow - 1, w.textLeft + e.cursorCol - 1, true);
  const KeyCode next = c.readKey();
  c.setColors(7, 0);
  c.printAt(kCountsRow, 1, std::string(80, ' '));
  c.setColors(s.textColor, s.backColor);
  // The full repaint puts back the all-lines-used warning where it stood.
  program.editor.partialRedraw = false;
  handleEditorKey(program, next);
}

}  // namespace lyra
