#include "files/LongLines.h"

#include "files/PoemFile.h"

namespace lyra {

namespace {

// Appends the pieces of one line too long for `width`.
void appendPieces(std::string rest, std::size_t width, std::vector<std::string>& into) {
  while (textLengthOf(rest) > width) {
    // A blank right after `width` characters ends a piece that fits exactly.
    const std::size_t blank = rest.rfind(' ', width);
    if (blank != std::string::npos && blank > 0) {
      into.push_back(rest.substr(0, blank));
      rest.erase(0, blank + 1);
    } else {
      into.push_back(rest.substr(0, width));
      rest.erase(0, width);
    }
  }
  into.push_back(std::move(rest));
}

}  // namespace

SplitPoem splitLongLines(const std::vector<std::string>& lines, std::size_t width) {
  SplitPoem split;
  if (width == 0) return {lines, 0};
  split.lines.reserve(lines.size());
  for (const std::string& line : lines) {
    if (textLengthOf(line) <= width) {
      split.lines.push_back(line);
      continue;
    }
    appendPieces(line, width, split.lines);
    ++split.splitLines;
  }
  return split;
}

}  // namespace lyra
