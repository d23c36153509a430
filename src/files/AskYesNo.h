#pragma once
#include <string>

namespace lyra {

class Console;
struct Program;

// The one-key question on row 21; true when the answer is Y or y.
bool askYesNo(Program& program, const std::string& question);

}  // namespace lyra
