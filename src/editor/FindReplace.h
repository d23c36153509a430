#pragma once
// Find and replace on the writing screen. Ctrl-F asks for the text and
// finds it forward from the cursor, Ctrl-G finds the next match and Ctrl-P
// the one before; the found text is shown in reverse colours with the
// cursor on its first letter. Ctrl-R asks for the text and its
// replacement and goes through the matches once round the poem, asking at
// each; the whole replace is one undo step.

namespace lyra {

struct Program;

void findText(Program& program);
void findNext(Program& program);
void findPrevious(Program& program);
void replaceText(Program& program);

}  // namespace lyra
