#pragma once
#include <string>

namespace lyra {

class Console;
struct Program;

// The one-key question on row 21; true when the answer is Y or y.
bool askYesNo(Program& program, const std::string& question);

// Waits for one key press without echo and gives its character upper-cased
// (letters a to z only); an extended key gives 0.
char readAnswerKey(Console& console);

}  // namespace lyra
