#include "editor/EditorKeys.h"

#include <optional>
#include <string>

#include "console/Unicode.h"
#include "core/Program.h"
#include "editor/AutoSave.h"
#include "editor/EditingHelp.h"
#include "editor/EditorNotice.h"
#include "editor/FindReplace.h"
#include "editor/Highlights.h"
#include "editor/JoinSplit.h"
#include "editor/LineClipboard.h"
#include "editor/LineMarks.h"
#include "editor/MetricFeet.h"
#include "editor/PasteInsertion.h"
#include "editor/PoemCounts.h"
#include "editor/UndoKeys.h"
#include "editor/WritingScreen.h"
#include "menu/ProgramMenu.h"
#include "rhyme/RhymeSoundScreen.h"
#include "rhyme/WordRhymeScreen.h"
#include "rhyme/WordRhymesPage.h"
#include "scansion/ScansionScreen.h"
#include "spelling/SpellingWalk.h"
#include "spelling/SynonymScreen.h"

namespace lyra {

namespace {

// The tone that answers a key the writing screen has no use for.
constexpr int kUnusedKeyFrequency = 999;
constexpr int kUnusedKeyTicks = 1;

PoemLine fittedTo(PoemLine text, int width) {
  text.resize(static_cast<std::size_t>(width), U' ');
  return text;
}

// Everything a key works on, named as the rules of the keys speak of it.
struct KeyContext {
  Program& program;
  PoemBuffer& poem;
  EditorState& e;
  int w;  // characters per line

  explicit KeyContext(Program& p)
      : program(p), poem(p.poem), e(p.editor), w(p.window.textWidth) {}

  int n() const { return e.currentLine(); }
  // Editing keeps the poem two entries short of the buffer's end, so that
  // shifting lines always has room past the last one.
  int lineLimit() const { return program.settings.maxLines - 2; }
  PoemLine line() const { return poem.lineAt(n()); }
  // The line, with blanks up to the cursor's column should it end before
  // (the cycle keeps it at the full width, so this is only a safeguard).
  PoemLine lineToCursor() const {
    PoemLine text = line();
    if (static_cast<int>(text.size()) < e.cursorCol) text.resize(static_cast<std::size_t>(e.cursorCol), U' ');
    return text;
  }
  void setLine(PoemLine text) { poem.setLine(n(), std::move(text)); }
  // A column past the stored text (just right of a full line) reads as a
  // blank, like the blanks that pad every line.
  bool blankAt(int col) const {
    const PoemLine text = line();
    return col > static_cast<int>(text.size()) || text[col - 1] == U' ';
  }
  void reprint(bool clearFirst) { reprintCurrentLine(program, clearFirst); }
  // A change of `count` lines from the current one, for undo: taken
  // before the change, recorded with the lines that stand there after it.
  EditStep stepFromHere(int count, EditStep::Kind kind = EditStep::Kind::Other) const {
    return EditHistory::before(poem, n(), count, cursorPlaceOf(e), kind);
  }
  void record(EditStep step, int countAfter) {
    program.history.record(std::move(step), poem, countAfter, cursorPlaceOf(e), program.console.device().millis());
  }
  // After moving to another line, a column past its end comes back to just
  // after it.
  void keepColumnOnLine() {
    const int length = static_cast<int>(line().size());
    if (length < e.cursorCol) e.cursorCol = length + 1;
  }
};

void deleteCurrentLine(KeyContext& k) {
  const int n = k.n();
  PoemBuffer& poem = k.poem;
  if (n < 1 || n > poem.lineCount) return;
  const int countBefore = poem.lineCount;
  EditStep step = k.stepFromHere(2);
  for (int line = n; line <= poem.lineCount; ++line)
    poem.setLine(line, fittedTo(poem.lineAt(line + 1), k.w));
  poem.setLine(poem.lineCount + 1, PoemLine());
  k.e.cursorCol = 1;
  if (poem.lineCount > 1) --poem.lineCount;
  // Deleting the last line of the poem would leave the cursor on the entry
  // just below the poem's end, where typed text is not part of the poem and
  // is not saved or printed. The cursor goes up to the new last line
  // instead, so that it always stands on a line of the poem.
  if (k.n() > poem.lineCount) {
    if (k.e.windowRow > 1)
      --k.e.windowRow;
    else if (k.e.topOffset > 0)
      --k.e.topOffset;
  }
  k.record(std::move(step), 2 - (countBefore - poem.lineCount));
}

void backspace(KeyContext& k) {
  EditorState& e = k.e;
  const int n = k.n();
  if (n > k.poem.lineCount || (e.cursorCol <= 1 && n <= 1)) return;
  if (e.cursorCol > 1) {
    EditStep step = k.stepFromHere(1, EditStep::Kind::Erasing);
    PoemLine text = k.lineToCursor() + U' ';
    text.erase(static_cast<std::size_t>(e.cursorCol - 2), 1);
    k.setLine(std::move(text));
    k.reprint(false);
    --e.cursorCol;
    k.record(std::move(step), 1);
    return;
  }
  // Column 1 only moves to the end of the previous line; nothing is joined.
  const bool scrolls = e.topOffset > 0;
  if (scrolls)
    --e.topOffset;
  else
    --e.windowRow;
  PoemLine text = lineWithoutPadding(k.line());
  e.cursorCol = static_cast<int>(text.size()) + 1;
  k.setLine(std::move(text));
  k.reprint(true);
  // A scrolled window shows other lines on every row: repaint it all.
  if (scrolls) e.partialRedraw = false;
}

void deleteCharacter(KeyContext& k) {
  EditStep step = k.stepFromHere(1, EditStep::Kind::Deleting);
  PoemLine text = k.line();
  const auto at = static_cast<std::size_t>(k.e.cursorCol - 1);
  if (at < text.size()) text.erase(at, 1);
  k.setLine(std::move(text));
  k.reprint(true);
  k.record(std::move(step), 1);
}

void cursorUp(KeyContext& k) {
  EditorState& e = k.e;
  if (e.windowRow > 1) {
    --e.windowRow;
    e.partialRedraw = true;
  } else if (e.topOffset > 0) {
    --e.topOffset;
  }
  k.keepColumnOnLine();
}

void cursorDown(KeyContext& k) {
  EditorState& e = k.e;
  const int n = k.n();
  // Every line of the poem is within reach, also those of a poem longer
  // than the line limit (one read under a larger max-lines).
  if (n >= k.poem.lineCount) return;
  if (e.windowRow < k.program.window.visibleRows) {
    ++e.windowRow;
    e.partialRedraw = true;
  } else {
    ++e.topOffset;
  }
  k.keepColumnOnLine();
}

void pageUp(KeyContext& k) {
  EditorState& e = k.e;
  const int visibleRows = k.program.window.visibleRows;
  if (e.windowRow > 1) {
    e.windowRow = 1;
    e.cursorCol = 1;
    e.partialRedraw = true;
  } else if (e.topOffset >= visibleRows) {
    e.topOffset -= visibleRows - 1;  // one line of the old page stays in view
  } else {
    e.topOffset = 0;
  }
}

void pageDown(KeyContext& k) {
  EditorState& e = k.e;
  e.topOffset += k.program.window.visibleRows - 1;
  e.cursorCol = 1;
  // Past the poem's end the last line is shown on the top row.
  if (e.topOffset + e.windowRow >= k.poem.lineCount) {
    e.topOffset = k.poem.lineCount - 1;
    e.windowRow = 1;
  }
}

void tab(KeyContext& k) {
  k.e.cursorCol += k.program.settings.tabSpaces;
  if (k.e.cursorCol > k.w) k.e.cursorCol = k.w;
}

// Opens an empty line: above the current text at column 1, below it
// otherwise. The line is never split.
void enter(KeyContext& k) {
  PoemBuffer& poem = k.poem;
  EditorState& e = k.e;
  if (poem.lineCount >= k.lineLimit()) return;
  EditStep step = k.stepFromHere(1);
  const int n = k.n();
  const int firstMoved = e.cursorCol == 1 ? n : n + 1;
  for (int line = poem.lineCount; line >= firstMoved; --line) poem.setLine(line + 1, poem.lineAt(line));
  poem.setLine(firstMoved, PoemLine());
  if (e.cursorCol > 1 && static_cast<int>(k.line().size()) < k.w) k.setLine(fittedTo(k.line(), k.w));
  if (e.windowRow == k.program.window.visibleRows)
    ++e.topOffset;
  else
    ++e.windowRow;
  ++poem.lineCount;
  e.cursorCol = 1;
  k.record(std::move(step), 2);
}

void lineEnd(KeyContext& k) {
  k.e.cursorCol = static_cast<int>(lineWithoutPadding(k.line()).size()) + 1;
  if (k.e.cursorCol > k.w) k.e.cursorCol = k.w;
}

void nextWord(KeyContext& k) {
  int& col = k.e.cursorCol;
  // The scans stop at the last column; from just right of the text there
  // is nowhere further to go.
  while (!k.blankAt(col) && col < k.w) ++col;
  while (k.blankAt(col) && col < k.w) ++col;
}

void previousWord(KeyContext& k) {
  int& col = k.e.cursorCol;
  while (!k.blankAt(col) && col != 1) --col;
  while (k.blankAt(col) && col != 1) --col;
  while (!k.blankAt(col) && col != 1) --col;
  if (col > 1) ++col;
}

void ringEndOfLineBell(KeyContext& k) {
  const int bellWarning = k.program.settings.bellWarning;
  if (bellWarning >= 1 && k.e.cursorCol == k.w - bellWarning + 1) k.program.console.beep();
}

// In insert mode the rest of the line moves right while the line has room;
// a full line takes a character only at its last column.
void insertCharacter(KeyContext& k, char32_t typed) {
  EditorState& e = k.e;
  const PoemLine text = k.lineToCursor();
  const auto before = static_cast<std::size_t>(e.cursorCol - 1);
  if (static_cast<int>(lineWithoutPadding(text).size()) < k.w) {
    k.setLine(text.substr(0, before) + typed + lineWithoutPadding(text.substr(before)));
    k.reprint(false);
    if (e.cursorCol < k.w) ++e.cursorCol;
    ringEndOfLineBell(k);
  } else if (e.cursorCol == k.w) {
    PoemLine full = text;
    full[before] = typed;
    k.setLine(std::move(full));
    k.reprint(false);
  }
  // Otherwise there is no room and the character is dropped.
}

void strikeOverCharacter(KeyContext& k, char32_t typed) {
  EditorState& e = k.e;
  const PoemLine text = k.lineToCursor();
  const auto before = static_cast<std::size_t>(e.cursorCol - 1);
  const PoemLine after = before + 1 < text.size() ? text.substr(before + 1) : PoemLine();
  k.setLine(text.substr(0, before) + typed + lineWithoutPadding(after));
  k.reprint(false);
  ++e.cursorCol;
  ringEndOfLineBell(k);
}

// An accent typed after a letter joins it, as the one accented letter the
// two make; the cursor stays where it is. An accent that makes nothing
// with the character before the cursor is refused like a wide character.
void combineWithPreviousCharacter(KeyContext& k, char32_t mark) {
  EditorState& e = k.e;
  PoemLine text = k.lineToCursor();
  std::optional<char32_t> joined;
  if (e.cursorCol > 1) joined = unicode::composedPair(text[static_cast<std::size_t>(e.cursorCol - 2)], mark);
  if (!joined || !unicode::takesOneCell(*joined)) {
    k.program.console.beep();
    return;
  }
  EditStep step = k.stepFromHere(1, EditStep::Kind::Typing);
  text[static_cast<std::size_t>(e.cursorCol - 2)] = *joined;
  k.setLine(std::move(text));
  k.reprint(false);
  k.record(std::move(step), 1);
}

// The character in the line by the insert or strikeover rules, as one step
// of the typing that undo takes back.
void placeCharacter(KeyContext& k, char32_t typed) {
  EditStep step = k.stepFromHere(1, EditStep::Kind::Typing);
  step.endsRun = typed == U' ';
  if (k.e.insertMode)
    insertCharacter(k, typed);
  else
    strikeOverCharacter(k, typed);
  k.record(std::move(step), 1);
}

void typeCharacter(KeyContext& k, KeyCode key) {
  Program& program = k.program;
  const char32_t typed = typedCharacterOf(key);
  if (unicode::isCombiningMark(typed)) {
    combineWithPreviousCharacter(k, typed);
    return;
  }
  if (!unicode::takesOneCell(typed) || k.e.cursorCol > k.w || k.poem.lineCount >= k.lineLimit()) {
    program.console.beep();
    return;
  }
  countTypedCharacter(program, key);
  // An automatic save (the count back at 0) has covered the screen with its
  // notice; the next cycle must repaint all of it.
  const bool screenCovered = program.typedCount == 0;
  placeCharacter(k, typed);
  if (screenCovered) k.e.partialRedraw = false;
}

// Keys that go on a run of typing, Backspaces or Dels; any other key ends
// it, so that the next one starts an undo step of its own.
bool continuesEditingRun(KeyCode key) {
  return key == kKeyBackspace || key == kKeyDel || isTypedCharacter(key);
}

// The keys that go to a room of their own; false for the rest.
bool actOnAddedKey(Program& program, KeyCode key) {
  switch (key) {
    case kKeyCtrlZ: undoLastChange(program); return true;
    case kKeyCtrlY: redoLastUndone(program); return true;
    case kKeyCtrlX: cutLines(program); return true;
    case kKeyCtrlC: copyLines(program); return true;
    case kKeyCtrlV: pasteKeptLines(program); return true;
    case kKeyPaste: pasteFromTerminal(program); return true;
    case kKeyCtrlF: findText(program); return true;
    case kKeyCtrlG: findNext(program); return true;
    case kKeyCtrlP: findPrevious(program); return true;
    case kKeyCtrlR: replaceText(program); return true;
    case kKeyCtrlJ: joinWithNextLine(program); return true;
    case kKeyCtrlB: splitLineAtCursor(program); return true;
    default: return false;
  }
}

void actOnKey(Program& program, KeyCode key) {
  if (actOnAddedKey(program, key)) return;
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  KeyContext k(program);
  switch (key) {
    case kKeyAlt:
    case kKeyF10:  // for terminals where Alt alone cannot be seen
      runProgramMenu(program);
      return;
    case kKeyF1:
      showEditingHelp(program);
      return;
    case kKeyF2:
    case kKeyF7:
      if (key == kKeyF2)
        chooseRhymeSound(program);
      else
        showWordRhymesPage(program);
      // The rhyme finder leaves a cleared screen; the box comes back here.
      c.setColors(s.lineColor, s.backColor);
      c.drawBox(w.boxTop, w.boxLeft - 1, w.boxBottom, w.boxRight + 1);
      c.setColors(s.textColor, s.backColor);
      return;
    case kKeyF3:
      deleteCurrentLine(k);
      return;
    case kKeyF4:
      program.aids.aidsOn = program.aids.aidsOn == 1 ? 0 : 1;
      return;
    case kKeyF5:
      program.aids.aidsOn = 1;
      enterMetricFeet(program);
      return;
    case kKeyF6:
      showScansion(program);
      return;
    case kKeyF8:
      showEditorNotice(program, spell::checkSpelling(program, [&program] {
                         paintIndicator(program);
                         repaintWritingScreen(program);
                       }));
      return;
    case kKeyF9:
      if (const std::u32string note = spell::showSynonyms(program); !note.empty()) showEditorNotice(program, note);
      return;
    case kKeyCtrlW:
      showPoemCounts(program);
      return;
    case kKeyIns:
      k.e.insertMode = !k.e.insertMode;
      return;
    case kKeyBackspace:
      backspace(k);
      return;
    case kKeyDel:
      deleteCharacter(k);
      return;
    case kKeyUp:
      cursorUp(k);
      return;
    case kKeyDown:
      cursorDown(k);
      return;
    case kKeyPgUp:
      pageUp(k);
      return;
    case kKeyPgDn:
      pageDown(k);
      return;
    case kKeyLeft:
      if (k.e.cursorCol > 1) {
        --k.e.cursorCol;
        k.e.partialRedraw = true;
      }
      return;
    case kKeyRight:
      if (k.e.cursorCol < k.w) {
        ++k.e.cursorCol;
        k.e.partialRedraw = true;
      }
      return;
    case kKeyTab:
      tab(k);
      return;
    case kKeyEnter:
      enter(k);
      return;
    case kKeyHome:
      k.e.cursorCol = 1;
      return;
    case kKeyEnd:
      lineEnd(k);
      return;
    case kKeyCtrlRight:
      nextWord(k);
      return;
    case kKeyCtrlLeft:
      previousWord(k);
      return;
    case kKeyEsc:
      return;
    default:
      break;
  }
  if (isTypedCharacter(key))
    typeCharacter(k, key);
  else
    c.tone(kUnusedKeyFrequency, kUnusedKeyTicks);
}

}  // namespace

void resumeInterruptedTyping(Program& program) {
  if (!program.interruptedTyping) return;
  const InterruptedTyping interrupted = *program.interruptedTyping;
  program.interruptedTyping.reset();
  program.editor = interrupted.editor;
  if (interrupted.key != 0) {
    KeyContext k(program);
    placeCharacter(k, typedCharacterOf(interrupted.key));
  }
  program.editor.partialRedraw = false;  // the error screen covered it all
}

void handleEditorKey(Program& program, KeyCode key) {
  EditorState& e = program.editor;
  if (!continuesEditingRun(key)) program.history.endRun();
  const bool noticeCleared = clearEditorNotice(program);
  if (key == kKeyCtrlK) {
    e.foundLength = 0;
    startMarkingWithPlainKeys(program);
    return;
  }
  if (std::optional<KeyCode> movement = movementOfMarkingKey(program, key)) {
    e.foundLength = 0;
    startMarking(program);
    actOnKey(program, *movement);
    e.partialRedraw = false;
    return;
  }
  // Cut and copy take the marked lines; any other key unmarks them first.
  const bool highlightsCleared = key != kKeyCtrlX && key != kKeyCtrlC && clearHighlights(program);
  actOnKey(program, key);
  if (noticeCleared || highlightsCleared) e.partialRedraw = false;
}

}  // namespace lyra
