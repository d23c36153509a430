#pragma once
#include <string>

namespace lyra {

struct Program;

// Writes lines 1..lineCount of the poem to name + ".POM" in the poem
// directory, one CR LF record per line. The one writer of poem files.
void writePoemFile(Program& program, const std::string& name);

}  // namespace lyra
