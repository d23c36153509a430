#pragma once
// Cutting, copying and pasting whole lines: the marked lines (or the
// cursor's line) are kept, exactly as they stand, until the next cut or
// copy; a paste inserts them above the cursor's line. Cut and copy also
// hand the text to the system clipboard where the terminal takes it.

namespace lyra {

struct Program;

void cutLines(Program& program);
void copyLines(Program& program);
void pasteKeptLines(Program& program);

}  // namespace lyra
