#pragma once

#include "console/KeyCodes.h"

namespace lyra {

struct Program;

// Counts one typed character (the key `typed`, not yet placed) for the
// automatic save and, when the count is reached, writes the poem to
// WORKFILE.POM behind a short notice. Should the write fail, the key and
// the writer's place are kept in program.interruptedTyping for the writing
// screen to take up after the error screen.
void countTypedCharacter(Program& program, KeyCode typed);
// The same for the characters of a paste, counted at once once they are in
// the poem: a failed save keeps the writer's place only.
void countTypedCharacters(Program& program, int count);

}  // namespace lyra
