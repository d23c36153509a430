#pragma once
// Unicode text as the program holds it: one character (a Unicode scalar
// value) per screen cell. Which characters take one cell, their normal
// form and their case come from the utf8proc library; the UTF-8 form is
// what files, file names and the terminal carry.

#include <optional>
#include <string>
#include <string_view>

namespace lyra::unicode {

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t character);
std::string toUtf8(std::u32string_view text);

// The characters of valid UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF), or nothing.
std::optional<std::u32string> fromUtf8(std::string_view bytes);

// The characters of UTF-8 that may hold broken bytes (text pasted into a
// terminal): each byte that starts no valid character is passed over and
// counted in `broken`.
std::u32string fromUtf8Counting(std::string_view bytes, std::size_t& broken);

// Text from the outside whose encoding is not known (a file name, a path):
// read as UTF-8 when it is valid UTF-8, otherwise as code page 437.
std::u32string fromUtf8OrCp437(std::string_view bytes);

// The text in its composed normal form (NFC): a letter followed by a
// combining accent becomes the one accented letter where there is one.
std::u32string composed(std::u32string_view text);

// A character a poem or a typed answer may hold: a letter, mark, digit,
// punctuation, symbol or space that a terminal shows in exactly one cell.
// Control and format characters (the zero-width joiner among them), wide
// characters, unassigned and private-use values are not.
bool takesOneCell(char32_t character);

// A mark that combines with the character before it (it takes no cell).
bool isCombiningMark(char32_t character);

// The one character that base and mark compose to, if there is one.
std::optional<char32_t> composedPair(char32_t base, char32_t mark);

// The character's full case folding (one or more characters), so that
// text compares without regard to case: "ÉTÉ" and "été" fold alike.
std::u32string caseFolded(char32_t character);

bool isLetter(char32_t character);
char32_t upperCase(char32_t character);
std::u32string upperCased(std::u32string_view text);

}  // namespace lyra::unicode
