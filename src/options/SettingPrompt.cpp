/*
 * Builds the text around a displayed number and separates an empty answer from a typed one for the
 * setting screens.
 */
#include "options/SettingPrompt.h"

#include "console/OptionPanel.h"
#include "core/Program.h"

namespace lyra {

std::string valueLine(std::string_view before, double value, std::string_view after) {
  std::string line(before);
  // messageNumber supplies the blanks on both sides, so callers pass their text without them.
  line += messageNumber(value);
  line += after;
  return line;
}

std::optional<double> askValue(Program& program, int row, int col, std::string_view prompt) {
  program.console.locate(row, col);
  std::string answer = program.console.lineInput(prompt, false);
  if (answer.empty()) return std::nullopt;
  return entryValue(answer);
}


}  // namespace lyra
