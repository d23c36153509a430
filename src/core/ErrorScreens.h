#pragma once

#include <string>

namespace lyra {

struct Program;

// The full-screen message for a failure of the given kind number. Every
// known kind waits for a key; the rest show the unanticipated-error text.
// A failure that concerns one of the program's data files (`dataFile`, its
// path) names it and asks for the program to be reinstalled.
void showErrorScreen(Program& program, int kind, const std::string& dataFile = {});

}  // namespace lyra
