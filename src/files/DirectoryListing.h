#pragma once
#include <string>

namespace lyra {

struct Program;

// Prints at the cursor the listing of the entries of the current directory
// that match `pattern`: the directory's path, one 18-character cell per
// entry (four to a line), then the free space and "Bytes free". Raises kind
// 53 when nothing matches, before anything is printed.
void printDirectoryListing(Program& program, const std::string& pattern);

}  // namespace lyra
