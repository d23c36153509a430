#pragma once
// Small pieces shared by the setting screens: the "current value" lines
// and the reading of a typed value.

#include <optional>
#include <string>
#include <string_view>

namespace lyra {

struct Program;

// A message with a number in it, e.g. "The current value is 50 characters.".
std::string valueLine(std::string_view before, double value, std::string_view after);

// Prints the prompt at row and column and reads a line; an empty answer
// (Enter alone) is no value, anything else the answer's number.
std::optional<double> askValue(Program& program, int row, int col, std::string_view prompt);

}  // namespace lyra
