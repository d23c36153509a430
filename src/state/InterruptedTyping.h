#pragma once

#include "state/EditorState.h"

namespace lyra {

// Typing that a failed automatic save cut short: where the writer was and
// the typed key that started the save. The failure still goes to its error
// screen; after it the writing screen takes up from here, with the key in
// the poem, rather than at its first line.
struct InterruptedTyping {
  EditorState editor;
  int key = 0;  // its KeyCode
};

}  // namespace lyra
