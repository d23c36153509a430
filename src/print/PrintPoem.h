#pragma once

namespace lyra {

struct Program;

// The menu's (P)rint: sends the poem to the printer with its style, margin and page breaks.
void printPoem(Program& program);

}  // namespace lyra
