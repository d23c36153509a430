#pragma once
// F8: the spelling check. From the cursor to the poem's end, then from its
// top back to the cursor, each word the dictionary does not know is shown
// in reverse colours in the box, with the cursor on it, and the panel below
// offers its suggestions: a digit replaces the word, A accepts it until the
// program ends, I adds it to the writer's word list, Space or S goes on, Esc
// stops. A note on row 21 then counts the words not found and changed.

#include <functional>

namespace lyra {
struct Program;
}

namespace lyra::spell {

// `repaintWritingScreen` paints the writing screen as its own loop does
// (header, lines, key line, aids), under each word shown and under the
// note at the end.
void checkSpelling(Program& program, const std::function<void()>& repaintWritingScreen);

}  // namespace lyra::spell
