#pragma once

namespace lyra {

struct Program;

// The menu's (H)elp screen: a summary of the program menu, until any key.
void showMenuHelp(Program& program);

}  // namespace lyra
