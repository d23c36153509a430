#pragma once

namespace lyra {

struct Program;

// Opens the poem named on the command line (program.start.poem), if any, as
// Retrieve would: a file that is not there yet is a new, empty poem under
// that name, written at the first save. Failures of the file system are
// raised, with the poem still empty and called WORKFILE.
void openStartPoem(Program& program);

}  // namespace lyra
