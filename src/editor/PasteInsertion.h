#pragma once
// Putting pasted text into the poem as one change: the first line goes in
// at the cursor as typed text would in insert mode, the rest of the
// cursor's line follows the last pasted line, every further line is a new
// line below. A line too long for the box is split at blanks as Retrieve
// splits long lines: nothing is ever dropped. A paste the poem has no room
// for is not inserted at all.

#include <string>
#include <vector>

#include "editor/PastedText.h"

namespace lyra {

struct Program;

// Takes the pasted text the console holds and inserts it.
void pasteFromTerminal(Program& program);

void insertPastedText(Program& program, const PastedText& pasted);

// Whether `added` more lines fit within the poem's line limit; if not,
// row 21 tells how many the text needs and how many are free.
bool roomForLines(Program& program, int added);

}  // namespace lyra
