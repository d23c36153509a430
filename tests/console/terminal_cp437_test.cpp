// Code page 437 to Unicode and back.

#include <gtest/gtest.h>

#include <set>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra {
namespace {

// Byte 127 is skipped because its house glyph is shown but not accepted back as a typed character.
TEST(Cp437, EveryPrintableByteComesBackFromItsCharacter) {
  // The counter is an int because a one-byte counter would wrap from 0xFF to 0 and the loop would
  // not end.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte == 0x7F) continue;
    const auto back = cp437::fromUnicode(cp437::toUnicode(static_cast<std::uint8_t>(byte)));
    ASSERT_TRUE(back) << byte;
    EXPECT_EQ(*back, byte);
  }
}

// Byte 0 is left out of the count since it shows as a blank, the same character as byte 32.
TEST(Cp437, EveryByteShowsADistinctCharacter) {
  std::set<char32_t> seen;
  for (int byte = 1; byte <= 0xFF; ++byte) seen.insert(cp437::toUnicode(static_cast<std::uint8_t>(byte)));
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_EQ(cp437::toUnicode(0), U' ');
}

// fromUnicode is stricter than toUnicode: a control byte has a picture on the screen, but typing
// that picture must not produce the control byte.
TEST(Cp437, ControlGlyphsAreNotTypedCharacters) {
  for (int byte = 1; byte < 0x20; ++byte)
    EXPECT_FALSE(cp437::fromUnicode(cp437::toUnicode(static_cast<std::uint8_t>(byte)))) << byte;
  EXPECT_FALSE(cp437::fromUnicode(U'\u2302'));  // the house glyph of byte 127
  EXPECT_FALSE(cp437::fromUnicode(U'\u20AC'));
}

// Shown text goes back to its bytes, control glyphs included: that is how
// an old poem file is written back byte for byte.
TEST(Cp437, ShownTextComesBackToEveryByteButNul) {
  // NUL has to stay out, because it is decoded to a blank and would come back as byte 32.
  std::string bytes;
  for (int byte = 1; byte <= 0xFF; ++byte) bytes.push_back(static_cast<char>(byte));
  EXPECT_EQ(cp437::encode(cp437::decode(bytes)), bytes);
  // One character outside the code page makes the whole encoding fail, although the accented e has
  // byte 0x82; encodeReplacing puts the given mark in place of each such character instead.
  EXPECT_FALSE(cp437::encode(U"caf\u00E9 \u0142"));
  EXPECT_EQ(cp437::encodeReplacing(U"caf\u00E9 \u0142\u2014", '?'), "caf\x82 ??");
}

TEST(Cp437, BoxRulesShadesAndArrowsInUtf8) {
  struct Case {
    std::uint8_t byte;
    const char* utf8;
  };
  const Case cases[] = {{201, "\u2554"}, {205, "\u2550"}, {187, "\u2557"}, {186, "\u2551"},
                        {200, "\u255A"}, {188, "\u255D"}, {176, "\u2591"}, {219, "\u2588"},
                        {24, "\u2191"},  {26, "\u2192"},  {16, "\u25BA"},  {'A', "A"},
                        {130, "\u00E9"}, {225, "\u00DF"}, {255, "\u00A0"}};
  for (const Case& c : cases) {
    // appendUtf8 adds to the end of its target, so each case needs an empty string.
    std::string out;
    unicode::appendUtf8(out, cp437::toUnicode(c.byte));
    EXPECT_EQ(out, c.utf8) << int(c.byte);
  }
}

}  // namespace
}  // namespace lyra
