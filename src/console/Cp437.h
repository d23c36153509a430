#pragma once
// Code page 437, the character set of the program's own texts, of old poem
// files, of the instruction document and of the line printer, and its
// Unicode forms. This is the program's one table of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lyra::cp437 {

// The Unicode character that byte shows on a PC text screen. The control
// bytes 1..31 and 127 are shown as their PC glyphs; byte 0 shows as a blank.
char32_t toUnicode(std::uint8_t byte);

// The byte a typed character is stored as: ASCII stays as it is, the other
// characters of the code page come back to their byte. Characters the code
// page has no form for, and the glyphs of the control bytes (those are
// typed as control keys, not as characters), give nothing.
std::optional<std::uint8_t> fromUnicode(char32_t character);

// The byte whose glyph is the character, the glyphs of the control bytes
// 1..31 and 127 included: the way back from toUnicode for shown text.
std::optional<std::uint8_t> byteOf(char32_t character);

// Bytes of the code page as the characters they show.
std::u32string decode(std::string_view bytes);

// Characters back to their bytes (byteOf), or nothing when one of them has
// no byte in the code page.
std::optional<std::string> encode(std::u32string_view text);

// The same, with `replacement` for each character the code page cannot hold.
std::string encodeReplacing(std::u32string_view text, char replacement);

// Whether every character of text has a byte (byteOf).
bool holds(std::u32string_view text);

}  // namespace lyra::cp437
