#include "editor/WritingScreen.h"

#include <cmath>
#include <string>

#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "editor/EditorKeys.h"
#include "editor/Highlights.h"
#include "editor/RhymeAidsView.h"
#include "editor/VerseMargin.h"
#include "state/PoemName.h"

namespace lyra {

namespace {

constexpr const char* kKeyLine =
    "Alt-Menu, F1-Help, F2-Rhymes, F3-Delete line, F4-Rhyme aids ON/OFF, F5-feet/line";
constexpr int kFullWarningColor = 26;

// Keeps the line under the cursor at exactly the text width, so that every
// line the cursor has visited is stored full width.
void fitCurrentLine(Program& program) {
  const int n = program.editor.currentLine();
  if (!program.poem.holds(n)) return;
  PoemLine& line = program.poem.lines[n];
  line.resize(static_cast<std::size_t>(program.window.textWidth), U' ');
}

void paintFullWarning(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  EditorState& e = program.editor;
  const int limit = s.maxLines - 2;
  // A notice of the last key has the row until the next key.
  if (e.noticeShown) return;
  if (program.poem.lineCount >= limit) {
    c.setColors(kFullWarningColor, 1);
    c.printAt(kFullWarningRow, kFullWarningCol, kFullWarning);
    c.setColors(s.textColor, s.backColor);
    e.fullWarningShown = true;
  }
  if (e.fullWarningShown && program.poem.lineCount < limit) hideFullWarning(program);
}

// Row 1 shows the poem folder from column 14. It ends before the Row and
// Col indicator, and before column 30 while the rhyme aids use that part of
// the row (the metric-feet title, or the blanks that hide it).
constexpr int kDirectoryCol = 14;
constexpr int kIndicatorCol = 65;
constexpr int kFeetTitleCol = 30;

void paintDirectory(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const bool aidsUseRow = program.aids.aidsOn != 1 || !program.aids.feetLine.empty();
  const int lastCol = (aidsUseRow ? kFeetTitleCol : kIndicatorCol) - 1;
  std::u32string shown = pathInSlot(s.poemDir, program.files.homeDirectory(), lastCol - kDirectoryCol + 1);
  // Blanks up to the indicator wipe out what a longer path showed before.
  shown.resize(static_cast<std::size_t>(kIndicatorCol - kDirectoryCol), U' ');
  c.printAt(1, 1, U" Directory = " + shown);
}

// Row 2 shows the poem's name from column 14, up to the page indicator: a
// long file name of the poem's own is cut there.
void paintFileName(Program& program) {
  std::u32string shown = unicode::fromUtf8OrCp437(shownPoemName(program.settings));
  const std::size_t slot = static_cast<std::size_t>(kIndicatorCol - kDirectoryCol);
  if (shown.size() > slot) shown.resize(slot);
  program.console.printAt(2, 1, U" File Name = " + shown);
}

void placeCursor(Program& program) {
  const EditWindow& w = program.window;
  const EditorState& e = program.editor;
  const int row = w.firstTextRow + e.windowRow - 1;
  const int col = w.textLeft + e.cursorCol - 1;
  if (e.insertMode)
    program.console.locate(row, col, true, 13, 13);
  else
    program.console.locate(row, col, true, 1, 13);
}

}  // namespace

void paintIndicator(Program& program) {
  Console& c = program.console;
  const auto [rowInPage, pageNo] = pagePosition(program.editor.currentLine(), program.settings.pageLength);
  c.setColors(7, 0);
  c.locate(1, 65);
  c.printText(std::string(15, ' '));
  c.locate(1, 65);
  c.printText(" Row" + messageNumber(rowInPage) + "Col" + messageNumber(program.editor.cursorCol));
  c.locate(2, 65);
  c.printText(std::string(15, ' '));
  c.locate(2, 65);
  c.printText(" Page #" + messageNumber(pageNo));
}

PagePosition pagePosition(int line, int pageLength) {
  const int pageNo =
      static_cast<int>(std::floor(static_cast<double>(line) / pageLength - 0.000001)) + 1;
  return {line - (pageNo - 1) * pageLength, pageNo};
}

void repaintWritingScreen(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  c.setColors(7, 0);
  paintDirectory(program);
  paintFileName(program);

  c.setColors(s.textColor, s.backColor);
  const std::string blanks(static_cast<std::size_t>(w.textWidth), ' ');
  for (int i = 1; i <= w.visibleRows; ++i) {
    const int row = w.firstTextRow + i - 1;
    c.locate(row, w.textLeft, false);
    c.printText(blanks);
    c.locate(row, w.textLeft, false);
    c.printText(program.poem.lineAt(program.editor.topOffset + i));
  }
  paintHighlights(program);

  c.setColors(7, 0);
  c.printAt(22, 1, kKeyLine);
  c.setColors(s.textColor, s.backColor);
  paintRhymeAids(program);
  paintFullWarning(program);
}

void reprintCurrentLine(Program& program, bool clearFirst) {
  Console& c = program.console;
  const EditWindow& w = program.window;
  const int row = w.firstTextRow + program.editor.windowRow - 1;
  if (clearFirst) {
    c.locate(row, w.textLeft, false);
    c.printText(std::string(static_cast<std::size_t>(w.textWidth), ' '));
  }
  c.locate(row, w.textLeft, false);
  c.printText(program.poem.lineAt(program.editor.currentLine()));
  program.editor.partialRedraw = true;
}

void runEditor(Program& program) {
  EditorState& e = program.editor;
  e.windowRow = 1;
  e.topOffset = 0;
  e.cursorCol = 1;
  e.insertMode = true;
  e.partialRedraw = false;
  e.markAnchor = 0;
  e.foundLength = 0;
  e.noticeShown = false;
  // A failed automatic save does not send the writer back to line 1.
  resumeInterruptedTyping(program);
  for (;;) {
    paintIndicator(program);
    program.console.setColors(program.settings.textColor, program.settings.backColor);
    fitCurrentLine(program);
    if (!e.partialRedraw) repaintWritingScreen(program);
    e.partialRedraw = false;
    paintVerseMargin(program);
    placeCursor(program);
    handleEditorKey(program, program.console.readKey());
  }
}

}  // namespace lyra
