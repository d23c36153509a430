/*
 * Prints text a second time in swapped colours over lines already on the screen, taking what to
 * show from the mark anchor and the found position in the editor state. paintHighlights sets the
 * colours, runs both painters and puts the normal colours back; clearHighlights resets the same
 * state. An anchor or a found length of 0 means there is nothing to show.
 */
#include "editor/Highlights.h"

#include <algorithm>

#include "core/Program.h"

namespace lyra {

namespace {

void setReverseColors(Program& program) {
  program.console.setColors(program.settings.backColor, program.settings.textColor);
}

void paintMarkedLines(Program& program) {
  const LineRange marked = markedLines(program);
  const EditWindow& w = program.window;
  const int top = program.editor.topOffset;
  // With topOffset 10 the first visible line is 11. When no line is marked the range is 1 to 0 and
  // the loop does not run.
  for (int line = std::max(marked.first, top + 1); line <= std::min(marked.last, top + w.visibleRows); ++line) {
    PoemLine text = program.poem.lineAt(line);
    // Blanks up to the box width let the bar cover the whole row, so an empty marked line shows
    // too.
    text.resize(static_cast<std::size_t>(w.textWidth), U' ');
    program.console.locate(w.firstTextRow + line - top - 1, w.textLeft, false);
    program.console.printText(text);
  }
}

void paintFoundText(Program& program) {
  const EditorState& e = program.editor;
  const EditWindow& w = program.window;
  const int windowRow = e.foundLine - e.topOffset;
  if (e.foundLength <= 0 || windowRow < 1 || windowRow > w.visibleRows) return;
  const PoemLine text = program.poem.lineAt(e.foundLine);
  const auto from = static_cast<std::size_t>(e.foundCol - 1);
  // substr throws for a start past the end of the text; a length past the end is merely cut.
  if (from >= text.size()) return;
  program.console.locate(w.firstTextRow + windowRow - 1, w.textLeft + e.foundCol - 1, false);
  program.console.printText(std::u32string_view(text).substr(from, static_cast<std::size_t>(e.foundLength)));
}

}  // namespace

LineRange markedLines(const Program& program) {
  const EditorState& e = program.editor;
  if (e.markAnchor <= 0) return {};
  const int cursorLine = e.currentLine();
  return {std::min(e.markAnchor, cursorLine), std::max(e.markAnchor, cursorLine)};
}

void paintHighlights(Program& program) {
  const EditorState& e = program.editor;
  if (e.markAnchor <= 0 && e.foundLength <= 0) return;
  setReverseColors(program);
  paintMarkedLines(program);
  paintFoundText(program);
  program.console.setColors(program.settings.textColor, program.settings.backColor);
}

bool clearHighlights(Program& program) {
  EditorState& e = program.editor;
  // Read before the reset below, which would make the answer false.
  const bool shown = e.markAnchor > 0 || e.foundLength > 0;
  e.markAnchor = 0;
  e.markingWithPlainKeys = false;
  e.foundLength = 0;
  return shown;
}

}  // namespace lyra
