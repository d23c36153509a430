#pragma once
#include <cstddef>
#include <string>

namespace lyra {

struct Program;

// Tells the writer that `count` lines of the poem file `fileName` (NAME.POM),
// just loaded, were too long for the writing box and were split,
// and that the file itself is unchanged until the poem is saved. Waits for
// a key.
void showLinesSplitNotice(Program& program, const std::string& fileName, std::size_t count);

}  // namespace lyra
