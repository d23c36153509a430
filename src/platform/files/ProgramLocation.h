#pragma once
#include <string>

namespace lyra {

// The program's data folder (rhyme lists, instruction document), found from
// the executable's own location: data/ beside it in the build tree, or
// ../share/lyraform when installed. Empty when neither exists.
std::string findDataDir();

// The full path of the program's module FILENAME: lib/lyraform/FILENAME beside the
// executable (the build tree), else ../lib/lyraform/FILENAME (installed). Empty if neither exists.
std::string findModulePath(const std::string& fileName);

}  // namespace lyra
