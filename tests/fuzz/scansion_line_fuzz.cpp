// Lines of any bytes scanned as a stanza (split at line ends), with every
// word guessed from its letters: marks stay on their lines, feet on their
// syllables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "metre/LineScansion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size && lines.size() <= 8; ++i) {
    if (data[i] == '\n')
      lines.emplace_back();
    else if (lines.back().size() < 80)
      lines.back().push_back(static_cast<char>(data[i]));
  }
  const lyra::metre::StanzaScan stanza = lyra::metre::scanStanza(lines, nullptr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const lyra::metre::LineScan& line = stanza.lines[i];
    for (const auto& syllable : line.syllables)
      if (syllable.column < 0 || syllable.column >= static_cast<int>(lines[i].size())) __builtin_trap();
    for (int start : line.footStarts)
      if (start < 0 || start >= line.syllableCount()) __builtin_trap();
  }
  return 0;
}
