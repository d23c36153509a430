#pragma once
// F8: the spelling check. From the cursor to the poem's end, then from its
// top back to the cursor, each word the dictionary does not know is shown
// in reverse colours in the box, with the cursor on it, and the panel below
// offers its suggestions: a digit replaces the word, A accepts it until the
// program ends, I adds it to the writer's word list, Space or S goes on, Esc
// stops. Returns the note for row 21: the words not found and changed, or
// why there is no dictionary to check with.

#include <functional>
#include <string>

namespace lyra {
struct Program;
}

namespace lyra::spell {

// `repaintWritingScreen` paints the writing screen as its own loop does
// (indicator, header, lines, key line, aids) under each word shown.
std::u32string checkSpelling(Program& program, const std::function<void()>& repaintWritingScreen);

}  // namespace lyra::spell
