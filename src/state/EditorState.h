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

  int currentLine() const { return topOffset + windowRow; }
  void home() {
    cursorCol = 1;
    windowRow = 1;
    topOffset = 0;
  }
};

}  // namespace lyra
