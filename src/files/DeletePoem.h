#pragma once

namespace lyra {

struct Program;

// The menu's (D)eletePoem: deletes the poem's file and clears the poem.
void deletePoem(Program& program);

}  // namespace lyra
