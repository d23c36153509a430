#pragma once
// Joining a line with the next and splitting a line in two, each one undo
// step. The editing keys never do either (Enter never splits, Backspace
// never joins); these are keys of their own.

namespace lyra {

struct Program;

// Ctrl-J: the next line's text goes after this line's, one blank between;
// refused with the bell when the two would not fit the box, or there is no
// next line.
void joinWithNextLine(Program& program);

// Ctrl-B: the text from the cursor on goes to a new line below; refused
// with the bell when the poem is at its line limit.
void splitLineAtCursor(Program& program);

}  // namespace lyra
