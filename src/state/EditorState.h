#pragma once

namespace lyra {

// The cursor and mode of the writing screen; reset at every entry into
// runEditor.
struct EditorState {
  int cursorCol = 1;
  int windowRow = 1;
  int topOffset = 0;
  bool insertMode = true;
  bool partialRedraw = false;
  bool fullWarningShown = false;
  // Lines marked with Shift and Up or Down run from this line to the
  // cursor's; 0 while none are marked.
  int markAnchor = 0;
  // Ctrl-K began the marking: the plain Up, Down, PgUp and PgDn mark too
  // (for terminals that send no Shift with them).
  bool markingWithPlainKeys = false;
  // Text found by a search, shown in reverse colours until the next key;
  // a length of 0 while there is none.
  int foundLine = 0;
  int foundCol = 0;
  int foundLength = 0;
  // A one-line notice stands on row 21 until the next key.
  bool noticeShown = false;

  int currentLine() const { return topOffset + windowRow; }
  void home() {
    cursorCol = 1;
    windowRow = 1;
    topOffset = 0;
  }
};

}  // namespace lyra
