#pragma once

namespace lyra {

struct Program;

// The Alt menu bar: one key chooses a command; any other key closes it.
void runProgramMenu(Program& program);

}  // namespace lyra
