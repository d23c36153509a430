#pragma once
#include <cstddef>
#include <string>

namespace lyra {

struct Program;

// The longest record a poem file may hold. No line the program writes comes
// near it; a file with a longer one is not a poem and is not loaded.
constexpr std::size_t kMaxPoemLineLength = 1024;

// Writes lines 1..lineCount of the poem to name + ".POM" in the poem
// directory, one CR LF record per line. The one writer of poem files; the
// previous file stays whole until the new one is complete.
void writePoemFile(Program& program, const std::string& name);

// Empties the poem: every line blank, one line, the cursor home.
void emptyPoem(Program& program);

}  // namespace lyra
