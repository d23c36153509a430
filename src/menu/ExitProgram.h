#pragma once

namespace lyra {

struct Program;

// Offers to save the poem, says goodbye, restores the start directory and ends the program.
[[noreturn]] void exitProgram(Program& program);

}  // namespace lyra
