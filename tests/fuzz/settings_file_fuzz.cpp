// Any text as the writer's settings file: every start value it lets through
// is one the Options screens could have set, and every mistake names the
// file and a line of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SettingsFile.h"
#include "state/SettingBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lyra::SettingsFileContent content = lyra::parseSettingsFile(text, "rc");
  const lyra::Settings& s = content.values.settings;
  if (s.screenWidth < lyra::kNarrowestWriting || s.screenWidth > lyra::kWidestWriting) __builtin_trap();
  if (s.tabSpaces < lyra::kFewestTabSpaces || s.tabSpaces > lyra::kMostTabSpaces) __builtin_trap();
  for (int color : {s.textColor, s.backColor, s.lineColor})
    if (color < lyra::kLowestColor || color > lyra::kHighestColor) __builtin_trap();
  if (s.maxLines < lyra::kFewestLines || s.maxLines >= lyra::kTooManyLines) __builtin_trap();
  if (s.pageLength == lyra::kRefusedPageLength || s.autoSaveCount > lyra::kMostAutoSaveCount) __builtin_trap();
  if (content.errors.empty() && s.leftMargin > lyra::widestLeftMargin(s.screenWidth)) __builtin_trap();
  int previous = 0;
  for (const lyra::SettingsFileMistake& mistake : content.errors) {
    if (mistake.line < previous || mistake.text.rfind("rc:" + std::to_string(mistake.line) + ": ", 0) != 0)
      __builtin_trap();
    previous = mistake.line;
  }
  return 0;
}
