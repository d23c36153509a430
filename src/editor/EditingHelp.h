#pragma once

namespace lyra {

struct Program;

// The F1 screen: a summary of the editing keys, until any key.
void showEditingHelp(Program& program);

}  // namespace lyra
