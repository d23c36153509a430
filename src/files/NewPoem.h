#pragma once

namespace lyra {

struct Program;

// The menu's (N)ew: clears the poem from memory after a question.
void newPoem(Program& program);

}  // namespace lyra
