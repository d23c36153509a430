/*
 * Finds text from the cursor on, and replaces it one match at a time or all at once. The text last
 * searched for stays in program.findText, which findNext and findPrevious reuse and findText and
 * replaceText overwrite. A match is shown by moving the cursor to it and filling foundLine,
 * foundCol and foundLength. Replacing walks the stretches from onceRoundFrom, asks at each match
 * until the answer is A or Esc, and records the whole walk as one undo step.
 */
#include "editor/FindReplace.h"

#include <limits>
#include <string>
#include <vector>

#include "core/Program.h"
#include "editor/CursorPlacement.h"
#include "editor/EditorNotice.h"
#include "editor/FindPrompt.h"
#include "editor/TextSearch.h"
#include "editor/WritingScreen.h"

namespace lyra {

namespace {

constexpr char kEscAnswer = 27;

void showMatch(Program& program, const TextMatch& match) {
  moveCursorTo(program, {match.line, match.col});
  EditorState& e = program.editor;
  e.foundLine = match.line;
  e.foundCol = match.col;
  e.foundLength = match.length;
}

void tellNotFound(Program& program) {
  showEditorNotice(program, U"Not found: " + program.findText);
}

void showSearchResult(Program& program, const std::optional<TextMatch>& match) {
  if (match)
    showMatch(program, *match);
  else
    tellNotFound(program);
}

// The places a replace goes through, once round the poem from the cursor:
// the rest of the cursor's line, the lines below, the lines above, and the
// start of the cursor's line.
struct Stretch {
  int line;
  int fromCol;
  int beforeCol;
};

std::vector<Stretch> onceRoundFrom(int line, int col, int lineCount) {
  constexpr int kNoLimit = std::numeric_limits<int>::max();
  std::vector<Stretch> stretches{{line, col, kNoLimit}};
  for (int at = line + 1; at <= lineCount; ++at) stretches.push_back({at, 1, kNoLimit});
  for (int at = 1; at < line; ++at) stretches.push_back({at, 1, kNoLimit});
  if (col > 1) stretches.push_back({line, 1, col});
  return stretches;
}

struct ReplaceCounts {
  int replaced = 0;
  int tooWide = 0;
};

// Replaces the match when the line stays within the box; returns the column
// the search goes on from.
int replaceOne(Program& program, const TextMatch& match, const std::u32string& replacement, ReplaceCounts& counts) {
  const PoemLine line = program.poem.lineAt(match.line);
  const auto at = static_cast<std::size_t>(match.col - 1);
  PoemLine changed = line.substr(0, at) + replacement + line.substr(at + static_cast<std::size_t>(match.length));
  // Padding blanks are not counted, so a padded line can still grow up to textWidth.
  if (static_cast<int>(lineWithoutPadding(changed).size()) > program.window.textWidth) {
    ++counts.tooWide;
    return match.col + 1;
  }
  program.poem.setLine(match.line, std::move(changed));
  ++counts.replaced;
  // Going on behind the new text keeps it from being searched again: replacing "a" at column 3
  // with "aa" goes on at column 5, so the loop comes to an end.
  return match.col + static_cast<int>(replacement.size());
}

// Shows the match and asks what to do with it.
char askAtMatch(Program& program, const TextMatch& match) {
  showMatch(program, match);
  repaintWritingScreen(program);
  paintIndicator(program);
  program.console.setColors(program.settings.textColor, program.settings.backColor);
  const EditWindow& w = program.window;
  // windowRow counts from 1 and is read only after showMatch, which may have scrolled the window.
  program.console.locate(w.firstTextRow + program.editor.windowRow - 1, w.textLeft + match.col - 1, true);
  // Other keys ask again, so the caller can take whatever is not Y, A or Esc as N.
  for (;;) {
    const char answer = askKeyOnNoticeRow(program, "Replace?  Y - yes,  N - no,  A - all the rest,  Esc - stop");
    if (answer == 'Y' || answer == 'N' || answer == 'A' || answer == kEscAnswer) {
      program.editor.foundLength = 0;
      return answer;
    }
  }
}

void tellReplaced(Program& program, const ReplaceCounts& counts) {
  std::string notice = std::to_string(counts.replaced) + " replaced";
  if (counts.tooWide > 0) notice += ", " + std::to_string(counts.tooWide) + " left: the line would be too wide";
  showEditorNotice(program, notice);
}

}  // namespace

void findText(Program& program) {
  const std::u32string wanted = askOnNoticeRow(program, "Find: ");
  // Set before the empty answer returns, since the question has written on the screen either way.
  program.editor.partialRedraw = false;
  if (wanted.empty()) return;
  program.findText = wanted;
  const EditorState& e = program.editor;
  showSearchResult(program, findForward(program.poem, program.findText, e.currentLine(), e.cursorCol));
}

void findNext(Program& program) {
  if (program.findText.empty()) return findText(program);
  const EditorState& e = program.editor;
  // One past the cursor, or the match it stands on would be found again.
  showSearchResult(program, findForward(program.poem, program.findText, e.currentLine(), e.cursorCol + 1));
  program.editor.partialRedraw = false;
}

void findPrevious(Program& program) {
  if (program.findText.empty()) return findText(program);
  const EditorState& e = program.editor;
  showSearchResult(program, findBackward(program.poem, program.findText, e.currentLine(), e.cursorCol));
  program.editor.partialRedraw = false;
}

void replaceText(Program& program) {
  program.editor.partialRedraw = false;
  const std::u32string wanted = askOnNoticeRow(program, "Find: ");
  if (wanted.empty()) return;
  program.findText = wanted;
  // An empty answer is accepted and deletes the matches.
  const std::u32string replacement = askOnNoticeRow(program, "Replace with: ");

  PoemBuffer& poem = program.poem;
  const CursorPlace start = cursorPlaceOf(program.editor);
  // The whole poem is taken before the first change, since matches may lie on any line. Replacing
  // leaves the number of lines as it is, so the same count serves when the step is recorded.
  EditStep step = EditHistory::before(poem, 1, poem.lineCount, start);
  ReplaceCounts counts;
  bool all = false;
  bool stopped = false;
  bool anyFound = false;
  for (const Stretch& stretch : onceRoundFrom(start.line, start.col, poem.lineCount)) {
    int col = stretch.fromCol;
    while (!stopped) {
      const std::optional<TextMatch> match =
          firstMatchInLine(poem.lineAt(stretch.line), stretch.line, wanted, col, stretch.beforeCol);
      if (!match) break;
      anyFound = true;
      const char answer = all ? 'Y' : askAtMatch(program, *match);
      if (answer == 'A') all = true;
      if (answer == 'Y' || answer == 'A') {
        col = replaceOne(program, *match, replacement, counts);
        // Needed after A, when no question moves the cursor: it ends at the last match handled.
        moveCursorTo(program, {match->line, match->col});
      } else if (answer == kEscAnswer) {
        // Replacements made before Esc stay in the poem and are still recorded below.
        stopped = true;
      } else {
        col = match->col + 1;
      }
    }
    if (stopped) break;
  }
  program.history.record(std::move(step), poem, poem.lineCount, cursorPlaceOf(program.editor),
                         program.console.device().millis());
  program.editor.foundLength = 0;
  program.editor.partialRedraw = false;
  if (!anyFound)
    tellNotFound(program);
  else
    tellReplaced(program, counts);
}

}  // namespace lyra
