#pragma once

#include <string>

namespace lyra {

struct Program;

// The menu's (L)oad: lists the poem files, asks for a name and reads the poem.
void retrievePoem(Program& program);

// Reads the poem called `name` from its file (ownFileName, or NAME.POM when
// that is empty) with every check Retrieve makes. When the file is no poem
// the buffer can hold, a screen says why and the poem in memory stays as it
// was; false then. Failures of the file system are raised.
bool loadPoem(Program& program, const std::string& name, const std::string& ownFileName);

}  // namespace lyra
