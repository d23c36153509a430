#pragma once
#include <string>

namespace lyra {

// The program's data folder (rhyme lists, instruction document), found from
// the executable's own location: data/ beside it in the build tree, or
// ../share/lyraform when installed. Empty when neither exists.
std::string findDataDir();

}  // namespace lyra
