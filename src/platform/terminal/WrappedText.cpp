/*
 * Splits the text at blanks and fills each line with as many words as fit, one blank between them
 * however many the text had. Only then is the height applied.
 */
#include "platform/terminal/WrappedText.h"

#include <vector>

namespace lyra {

std::string wrappedAtWords(std::string_view text, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t room = static_cast<std::size_t>(width);
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view word = text.substr(start, end - start);
    at = end;
    // With width 5, "ab cdefghi" gives "ab", "cdefg" and "hi": the long word first moves to an
    // empty line and is cut there.
    while (!word.empty()) {
      std::string& line = lines.back();
      const std::size_t needed = word.size() + (line.empty() ? 0 : 1);
      if (line.size() + needed <= room) {
        if (!line.empty()) line += ' ';
        line += word;
        word = {};
      } else if (line.empty()) {
        line = word.substr(0, room);  // a word wider than the window
        word.remove_prefix(room);
        lines.emplace_back();
      } else {
        lines.emplace_back();
      }
    }
  }
  if (lines.back().empty() && lines.size() > 1) lines.pop_back();
  if (lines.size() > static_cast<std::size_t>(height)) lines.resize(static_cast<std::size_t>(height));
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With OPOST off, as in raw mode, a bare line feed would not return to the first column.
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace lyra
