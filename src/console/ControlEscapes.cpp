/*
 * Rewrites a text so that control characters show as backslash escapes while printable ASCII and
 * other valid UTF-8 pass unchanged. escapeControls takes one character at a time off the front and
 * has multiByteSequence check anything from 0x80 up.
 */
#include "console/ControlEscapes.h"

#include <cstdint>
#include <optional>

namespace lyra {

namespace {

// Writes two digits whatever the value, so 0x01 becomes \x01; values must stay below 256, as
// higher bits are lost.
void appendHex(std::string& out, unsigned value) {
  constexpr const char* kDigits = "0123456789abcdef";
  out += "\\x";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

void appendControl(std::string& out, unsigned code) {
  switch (code) {
    case 0x00: out += "\\0"; return;
    case 0x07: out += "\\a"; return;
    case 0x08: out += "\\b"; return;
    case 0x09: out += "\\t"; return;
    case 0x0A: out += "\\n"; return;
    case 0x0B: out += "\\v"; return;
    case 0x0C: out += "\\f"; return;
    case 0x0D: out += "\\r"; return;
    case 0x1B: out += "\\e"; return;
    default: appendHex(out, code); return;
  }
}

// The length of the valid UTF-8 sequence of two or more bytes at the start
// of `text` and the character it encodes; nothing when there is none.
struct Sequence {
  std::size_t length;
  char32_t character;
};
// Needs a text that is not empty, since it reads the first byte at once. Lead bytes 0xC0, 0xC1 and
// those above 0xF4 cannot start valid UTF-8 and are refused here.
std::optional<Sequence> multiByteSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t character = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    character = character << 6 | (byte(i) & 0x3F);
  }
  // `lowest` refuses characters spelled with more bytes than they need: 0xE0 0x80 0x80 decodes to
  // 0, below 0x800. Surrogates and values past the end of Unicode are refused as well.
  if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return std::nullopt;
  return Sequence{length, character};
}

}  // namespace

std::string escapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    if (lead < 0x20 || lead == 0x7F) {
      appendControl(out, lead);
      text.remove_prefix(1);
    } else if (lead < 0x80) {
      out += static_cast<char>(lead);
      text.remove_prefix(1);
    } else if (const std::optional<Sequence> sequence = multiByteSequence(text)) {
      // C1 controls also come as valid two-byte UTF-8: 0xC2 0x85 is character 0x85 and is written
      // as \x85.
      if (sequence->character <= 0x9F)
        appendHex(out, static_cast<unsigned>(sequence->character));  // a C1 control
      else
        out.append(text.substr(0, sequence->length));
      text.remove_prefix(sequence->length);
    } else {
      appendHex(out, lead);  // no UTF-8: to an eight-bit terminal, 0x80 to 0x9F are C1 controls
      // Just one byte is passed over, so a valid character right after a broken sequence is still
      // recognised.
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace lyra
