#pragma once
// Code page 437, the character set of the cells, and its Unicode forms:
// every cell byte is shown as one Unicode character, and typed Unicode
// characters are taken back to the byte that shows them.

#include <cstdint>
#include <optional>
#include <string>

namespace lyra::cp437 {

// The Unicode character that byte shows on a PC text screen. The control
// bytes 1..31 and 127 are shown as their PC glyphs; byte 0 shows as a blank.
char32_t toUnicode(std::uint8_t byte);

// The byte a typed character is stored as: ASCII stays as it is, the other
// characters of the code page come back to their byte. Characters the code
// page has no form for, and the glyphs of the control bytes (those are
// typed as control keys, not as characters), give nothing.
std::optional<std::uint8_t> fromUnicode(char32_t character);

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t character);

}  // namespace lyra::cp437
