/*
 * Merges pasted lines into the cursor's line, splits what is too wide, and replaces that one line
 * with the result as a single undo step. insertPastedText works on copies until roomForLines
 * agrees, so a refused paste leaves the poem unchanged. After the splice it places the cursor,
 * records the step, counts the characters as typed and reports what was left out or split.
 */
#include "editor/PasteInsertion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Program.h"
#include "editor/AutoSave.h"
#include "editor/CursorPlacement.h"
#include "editor/EditorNotice.h"
#include "files/LongLines.h"
#include "state/LineSplice.h"

namespace lyra {

namespace {

// The lines the paste makes of the cursor's line, before long ones are
// split, and how many characters of the last one stand before the cursor
// once it has gone in.
struct JoinedLines {
  std::vector<PoemLine> lines;
  std::size_t beforeCursor = 0;
};

// With the line "abcdef", column 4 and pasted lines "X" and "Y", the result is "abcX" and "Ydef",
// and beforeCursor is 1.
JoinedLines joinWithCursorLine(const PoemLine& line, int col, const PastedText& pasted) {
  PoemLine head = line;
  // Blanks fill the gap when the cursor stands past the end of the line; they also keep the substr
  // below within range.
  head.resize(std::max(head.size(), static_cast<std::size_t>(col - 1)), U' ');
  const PoemLine tail = lineWithoutPadding(head.substr(static_cast<std::size_t>(col - 1)));
  head.resize(static_cast<std::size_t>(col - 1));
  JoinedLines joined;
  joined.lines = pasted.lines;
  joined.lines.front() = head + joined.lines.front();
  // Measured after the head went in, so that a one-line paste counts it, and before the tail is
  // added, which belongs after the cursor.
  joined.beforeCursor = joined.lines.back().size();
  joined.lines.back() += tail;
  return joined;
}

std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

void tellWhatWasChanged(Program& program, const PastedText& pasted, std::size_t splitLines) {
  std::vector<std::string> parts;
  if (pasted.leftOut > 0)
    parts.push_back("left out " + counted(pasted.leftOut, "character", "characters") + " (controls or wide)");
  if (splitLines > 0) parts.push_back("split " + counted(splitLines, "long line", "long lines") + " to fit");
  if (parts.empty()) return;
  std::string notice = "Pasted: " + parts.front();
  // There are at most two parts, so front and back name them all.
  if (parts.size() > 1) notice += "; " + parts.back();
  showEditorNotice(program, notice);
}

}  // namespace

bool roomForLines(Program& program, int added) {
  const int limit = program.settings.maxLines - 2;
  if (program.poem.lineCount + added <= limit) return true;
  // The poem may already be over the limit, and the notice must not show a negative number.
  const int freeLines = std::max(limit - program.poem.lineCount, 0);
  showEditorNotice(program, "Not pasted: it needs " + counted(added, "more line", "more lines") + ", and " +
                                std::to_string(freeLines) + " free");
  program.console.beep();
  return false;
}

void pasteFromTerminal(Program& program) {
  const std::string bytes = program.console.device().takePastedText();
  insertPastedText(program, pastedTextOf(bytes, program.settings.tabSpaces, program.editor.cursorCol));
}

void insertPastedText(Program& program, const PastedText& pasted) {
  EditorState& e = program.editor;
  PoemBuffer& poem = program.poem;
  const int n = e.currentLine();
  const int width = program.window.textWidth;
  if (n > poem.lineCount || pasted.lines.empty()) {
    program.console.beep();
    return;
  }
  // Column width + 1 lets a paste go in just after a line that fills the box.
  const JoinedLines joined = joinWithCursorLine(poem.lineAt(n), std::min(e.cursorCol, width + 1), pasted);
  const SplitPoem split = splitLongLines(joined.lines, static_cast<std::size_t>(width));
  // The first resulting line takes the place of the cursor's line, so only the others count as
  // added.
  const int added = static_cast<int>(split.lines.size()) - 1;
  if (!roomForLines(program, added)) return;

  // The step needs the old text and cursor, so it is taken before the splice.
  EditStep step = EditHistory::before(poem, n, 1, cursorPlaceOf(e));
  spliceLines(poem, n, 1, split.lines);
  poem.lineCount += added;
  // The cursor goes just after the pasted text; in a last line that was
  // split, to where the rest of the cursor's old line begins.
  int col = static_cast<int>(joined.beforeCursor) + 1;
  if (split.splitLines > 0) {
    // The tail is found by counting back from the end: a last line "xx def" with the tail "def"
    // gives 6 - 3 + 1, column 4. If the tail itself was split, the last line can be shorter than
    // it and the column is 1.
    const std::size_t tailLength = joined.lines.back().size() - joined.beforeCursor;
    const std::size_t lastText = lineWithoutPadding(split.lines.back()).size();
    col = static_cast<int>(lastText >= tailLength ? lastText - tailLength : 0) + 1;
  }
  moveCursorTo(program, {n + added, std::min(col, width)});
  program.history.record(std::move(step), poem, added + 1, cursorPlaceOf(e), program.console.device().millis());
  // The cap of 1048576 keeps the cast to int in range for a huge paste.
  countTypedCharacters(program, static_cast<int>(std::min<std::size_t>(pasted.characters, 1u << 20)));
  tellWhatWasChanged(program, pasted, split.splitLines);
}

}  // namespace lyra
