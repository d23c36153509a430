/*
 * Encodes the text as base64, three bytes at a time, between the OSC 52 opening and the BEL that
 * ends it.
 */
#include "platform/terminal/ClipboardSequence.h"

#include <algorithm>

namespace lyra {

std::string clipboardSequence(std::string_view text) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out = "\x1b]52;c;";
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, text.size() - at);
    // Missing bytes count as zero: "A" gives the group 0x410000, hence "QQ" and two '='.
    unsigned long group = 0;
    for (std::size_t i = 0; i < 3; ++i)
      group = (group << 8) | (i < count ? static_cast<unsigned char>(text[at + i]) : 0u);
    // Three bytes make four digits; a short last group is padded with '='.
    for (std::size_t i = 0; i < 4; ++i) out += i <= count ? kDigits[(group >> (18 - 6 * i)) & 0x3F] : '=';
  }
  out += '\a';
  return out;
}

}  // namespace lyra
