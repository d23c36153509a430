#pragma once

namespace lyra {

struct Program;

// The menu's (O)ptions: the menus that lead to every setting screen.
void showOptionsMenu(Program& program);

}  // namespace lyra
