#pragma once

namespace lyra {

struct Program;

// Counts one typed character for the automatic save and, when the count is
// reached, writes the poem to WORKFILE.POM behind a short notice.
void countTypedCharacter(Program& program);
// The same for the characters of a paste, counted at once.
void countTypedCharacters(Program& program, int count);

}  // namespace lyra
