#pragma once

namespace lyra {

struct Program;

// The menu's (O)ptions: the menus that lead to every setting screen. Each
// menu chooses its item by one key; any other key goes back to the
// writing screen.
void showOptionsMenu(Program& program);
void showScreenSettingsMenu(Program& program);
void showPrinterSettingsMenu(Program& program);
void showCounterSettingsMenu(Program& program);

}  // namespace lyra
