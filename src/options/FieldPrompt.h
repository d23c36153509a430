#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lyra {

class Console;

// The one field of a typed line: leading blanks skipped; a field opened by
// a double quote runs to the next one, any other to the first comma or the
// end with its trailing blanks dropped. No field when anything but the end
// of the line follows it.
std::optional<std::string> takeField(std::string_view line);

// Prints the prompt and "? ", reads a line and takes its field; a line
// with more than one field gets "Redo from start" and the question again.
std::string fieldInput(Console& console, std::string_view prompt);

}  // namespace lyra
