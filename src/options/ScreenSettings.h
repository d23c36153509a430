#pragma once

namespace lyra {

struct Program;

// The screens behind the screen settings menu.
void editColors(Program& program);
void editScreenWidth(Program& program);
void editTabSpaces(Program& program);
void editBellWarning(Program& program);
void showScreenSettingsHelp(Program& program);

// A poem is started once it has a second line or a character other than a
// blank on its first.
bool poemStarted(const Program& program);

}  // namespace lyra
