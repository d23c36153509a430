/*
 * Reads one field from the console, asking until a line yields one. An empty string from takeField
 * is a valid answer; only nullopt makes fieldInput repeat.
 */
#include "options/FieldPrompt.h"

#include "console/Console.h"

namespace lyra {

std::optional<std::string> takeField(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string();
  line.remove_prefix(start);
  if (line.front() == '"') {
    std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return std::string(line.substr(1));
    // Even a blank after the closing quote rejects the line.
    if (close + 1 != line.size()) return std::nullopt;
    return std::string(line.substr(1, close - 1));
  }
  if (line.find(',') != std::string_view::npos) return std::nullopt;
  // The first character is known not to be a blank, so this search always finds one.
  std::size_t last = line.find_last_not_of(' ');
  return std::string(line.substr(0, last + 1));
}

std::string fieldInput(Console& console, std::string_view prompt) {
  std::string question(prompt);
  question += "? ";
  for (;;) {
    std::optional<std::string> field = takeField(console.lineInput(question, false));
    if (field) return *field;
    console.printText("Redo from start");
    console.newLine();
  }
}

}  // namespace lyra
