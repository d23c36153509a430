#pragma once

namespace lyra {

struct Program;

// The full-screen message for a failure of the given kind number. Every
// known kind waits for a key; the rest show the unanticipated-error text.
void showErrorScreen(Program& program, int kind);

}  // namespace lyra
