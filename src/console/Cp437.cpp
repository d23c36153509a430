/*
 * Translates between code page 437 bytes and Unicode characters in both directions. Two arrays
 * indexed by byte drive the forward way; the reverse way searches a sorted table built from those
 * same arrays, so the directions cannot drift apart. The string functions go character by
 * character through toUnicode or byteOf, while fromUnicode narrows byteOf to what may be typed.
 */
#include "console/Cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lyra::cp437 {

namespace {

// The position is the byte, so the order must not change.
constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by the byte less 0x80: byte 0x82 is entry 2, U+00E9.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr char32_t kHouse = 0x2302;  // byte 127

// Every glyph but the blank of byte 0, sorted by character, for the way back.
using ReverseEntry = std::pair<char32_t, std::uint8_t>;
std::array<ReverseEntry, 160> sortedGlyphs() {
  // 31 control glyphs, the house and 128 upper entries make 160; a change in either array's size
  // must be matched here.
  std::array<ReverseEntry, 160> table{};
  std::size_t at = 0;
  // Starts at 1 because byte 0 shows U+0020, which must come back as byte 0x20.
  for (std::size_t i = 1; i < kControlGlyphs.size(); ++i)
    table[at++] = {kControlGlyphs[i], static_cast<std::uint8_t>(i)};
  table[at++] = {kHouse, 0x7F};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    table[at++] = {kUpperHalf[i], static_cast<std::uint8_t>(0x80 + i)};
  std::sort(table.begin(), table.end());
  return table;
}

std::optional<std::uint8_t> glyphByte(char32_t character) {
  static const std::array<ReverseEntry, 160> reverse = sortedGlyphs();
  // Pairs sort by character first, and byte 0 is the lowest second part, so the search lands on
  // the character's entry if it has one.
  auto found = std::lower_bound(reverse.begin(), reverse.end(), ReverseEntry{character, 0});
  if (found != reverse.end() && found->first == character) return found->second;
  return std::nullopt;
}

}  // namespace

char32_t toUnicode(std::uint8_t byte) {
  if (byte < 0x20) return kControlGlyphs[byte];
  if (byte == 0x7F) return kHouse;
  if (byte < 0x80) return byte;
  return kUpperHalf[byte - 0x80];
}

std::optional<std::uint8_t> byteOf(char32_t character) {
  // U+007F is left out: byte 127 belongs to the house glyph, so the DEL character itself finds no
  // byte.
  if (character >= 0x20 && character < 0x7F) return static_cast<std::uint8_t>(character);
  return glyphByte(character);
}

std::optional<std::uint8_t> fromUnicode(char32_t character) {
  const std::optional<std::uint8_t> byte = byteOf(character);
  // U+00A7 is the glyph of byte 0x15, for example, so it is refused here although byteOf finds it.
  if (byte && (*byte < 0x20 || *byte == 0x7F)) return std::nullopt;
  return byte;
}

std::u32string decode(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (unsigned char byte : bytes) out.push_back(toUnicode(byte));
  return out;
}

std::optional<std::string> encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    const std::optional<std::uint8_t> byte = byteOf(c);
    // One character without a byte discards the whole result; empty text gives an empty string,
    // not nothing.
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

std::string encodeReplacing(std::u32string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    const std::optional<std::uint8_t> byte = byteOf(c);
    out.push_back(byte ? static_cast<char>(*byte) : replacement);
  }
  return out;
}

bool holds(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), [](char32_t c) { return byteOf(c).has_value(); });
}

}  // namespace lyra::cp437
