#pragma once

namespace lyra {

struct Program;

// The menu's (L)oad: lists the poem files, asks for a name and reads the poem.
void retrievePoem(Program& program);

}  // namespace lyra
