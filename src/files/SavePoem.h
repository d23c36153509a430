#pragma once

namespace lyra {

struct Program;

// The menu's (S)ave: after two questions, writes the poem under its name or a new one.
void savePoem(Program& program);

}  // namespace lyra
