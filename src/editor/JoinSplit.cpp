/*
 * Turns two lines into one or one into two and keeps lineCount in step with the splice. Both
 * functions do their checks first and beep with the poem untouched. After that the order matters:
 * the undo step is taken from the old lines, then the splice, the count and the cursor follow, and
 * record comes last because it stores the new cursor place.
 */
#include "editor/JoinSplit.h"

#include <algorithm>

#include "core/Program.h"
#include "editor/CursorPlacement.h"
#include "state/LineSplice.h"

namespace lyra {

namespace {

// countAfter is how many lines now stand in place of the step's old ones: 1 after a join, 2 after
// a split.
void record(Program& program, EditStep step, int countAfter) {
  program.history.record(std::move(step), program.poem, countAfter, cursorPlaceOf(program.editor),
                         program.console.device().millis());
}

}  // namespace

void joinWithNextLine(Program& program) {
  PoemBuffer& poem = program.poem;
  const int n = program.editor.currentLine();
  if (n >= poem.lineCount) {
    program.console.beep();
    return;
  }
  const PoemLine first = lineWithoutPadding(poem.lineAt(n));
  const PoemLine second = lineWithoutPadding(poem.lineAt(n + 1));
  // An empty line on either side gets no blank, so the joined line neither starts nor ends with a
  // stray one.
  const PoemLine between = first.empty() || second.empty() ? PoemLine() : PoemLine(U" ");
  const PoemLine joined = first + between + second;
  if (static_cast<int>(joined.size()) > program.window.textWidth) {
    program.console.beep();
    return;
  }
  EditStep step = EditHistory::before(poem, n, 2, cursorPlaceOf(program.editor));
  spliceLines(poem, n, 2, {joined});
  --poem.lineCount;
  // The cursor stands where the joined text begins.
  moveCursorTo(program, {n, static_cast<int>((first + between).size()) + 1});
  record(program, std::move(step), 1);
}

void splitLineAtCursor(Program& program) {
  PoemBuffer& poem = program.poem;
  EditorState& e = program.editor;
  const int n = e.currentLine();
  if (n > poem.lineCount || poem.lineCount >= program.settings.maxLines - 2) {
    program.console.beep();
    return;
  }
  const PoemLine line = poem.lineAt(n);
  // The cursor may stand beyond the text: with "abc" and column 10 this gives 3, so the line stays
  // whole and the new one is empty.
  const auto at = std::min(line.size(), static_cast<std::size_t>(e.cursorCol - 1));
  EditStep step = EditHistory::before(poem, n, 1, cursorPlaceOf(e));
  spliceLines(poem, n, 1, {line.substr(0, at), lineWithoutPadding(line.substr(at))});
  ++poem.lineCount;
  moveCursorTo(program, {n + 1, 1});
  record(program, std::move(step), 2);
}

}  // namespace lyra
