#include "editor/LineClipboard.h"

#include <algorithm>
#include <string>

#include "console/Unicode.h"
#include "core/Program.h"
#include "editor/CursorPlacement.h"
#include "editor/Highlights.h"
#include "editor/PasteInsertion.h"
#include "files/LongLines.h"
#include "state/LineSplice.h"

namespace lyra {

namespace {

// The marked lines, or the cursor's line when none are marked; only lines
// of the poem.
LineRange chosenLines(const Program& program) {
  LineRange range = markedLines(program);
  if (range.count() <= 0) range = {program.editor.currentLine(), program.editor.currentLine()};
  range.first = std::max(range.first, 1);
  range.last = std::min(range.last, program.poem.lineCount);
  return range;
}

void keep(Program& program, LineRange range) {
  program.keptLines.assign(program.poem.lines.begin() + range.first, program.poem.lines.begin() + range.last + 1);
  std::string text;
  for (const PoemLine& line : program.keptLines) {
    const std::size_t end = line.find_last_not_of(U' ');
    text += unicode::toUtf8(end == PoemLine::npos ? PoemLine() : line.substr(0, end + 1));
    text += '\n';
  }
  program.console.device().offerClipboard(text);
}

}  // namespace

void copyLines(Program& program) {
  const LineRange range = chosenLines(program);
  if (range.count() <= 0) {
    program.console.beep();
    return;
  }
  keep(program, range);
  clearHighlights(program);
  program.editor.partialRedraw = false;
}

void cutLines(Program& program) {
  PoemBuffer& poem = program.poem;
  const LineRange range = chosenLines(program);
  if (range.count() <= 0) {
    program.console.beep();
    return;
  }
  keep(program, range);
  clearHighlights(program);
  EditStep step = EditHistory::before(poem, range.first, range.count(), cursorPlaceOf(program.editor));
  const int countBefore = poem.lineCount;
  spliceLines(poem, range.first, static_cast<std::size_t>(range.count()), {});
  // A poem keeps one line, empty when every line was cut.
  poem.lineCount = std::max(countBefore - range.count(), 1);
  const int countAfter = range.count() + poem.lineCount - countBefore;
  moveCursorTo(program, {range.first, 1});
  program.history.record(std::move(step), poem, countAfter, cursorPlaceOf(program.editor),
                         program.console.device().millis());
}

// The kept lines go in above the cursor's line, which keeps the cursor; a
// line wider than the box (the width changed since) is split as Retrieve
// splits it.
void pasteKeptLines(Program& program) {
  PoemBuffer& poem = program.poem;
  EditorState& e = program.editor;
  if (program.keptLines.empty() || e.currentLine() > poem.lineCount) {
    program.console.beep();
    return;
  }
  const SplitPoem lines = splitLongLines(program.keptLines, static_cast<std::size_t>(program.window.textWidth));
  const int added = static_cast<int>(lines.lines.size());
  if (!roomForLines(program, added)) return;
  const CursorPlace cursor = cursorPlaceOf(e);
  EditStep step = EditHistory::before(poem, cursor.line, 0, cursor);
  spliceLines(poem, cursor.line, 0, lines.lines);
  poem.lineCount += added;
  moveCursorTo(program, {cursor.line + added, cursor.col});
  program.history.record(std::move(step), poem, added, cursorPlaceOf(e), program.console.device().millis());
}

}  // namespace lyra
