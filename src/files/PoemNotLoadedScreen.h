#pragma once
#include <string>

#include "files/PoemFile.h"

namespace lyra {

struct Program;

// Tells the writer why the poem file `fileName` (NAME.POM) was not loaded:
// a file too large, more lines than the poem buffer holds, or a line no
// poem can have. Waits for a key. The poem in memory has not been touched.
void showPoemNotLoadedScreen(Program& program, const std::string& fileName, const PoemFileProblem& problem);

}  // namespace lyra
