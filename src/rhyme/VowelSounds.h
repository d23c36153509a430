#pragma once
// The vowel sounds a rhyme list can be asked for: the code the writer types
// (upper-cased), the label the vowel screen shows for it and its row there.

#include <array>
#include <string_view>

namespace lyra {

struct VowelSound {
  std::string_view code;
  std::string_view label;
  int row;
};

// Rows 7, 10, 13 and 19 stay empty, grouping the sounds by vowel letter.
inline constexpr std::array<VowelSound, 15> kVowelSounds{{
    {"A", "A (a)", 4},    {"AH", "A (ah)", 5},  {"AT", "A (at)", 6},  {"E", "E (e)", 8},
    {"EH", "E (eh)", 9},  {"I", "I (i)", 11},   {"IT", "I (it)", 12}, {"O", "O (o)", 14},
    {"OB", "O (ob)", 15}, {"OO", "O (oo)", 16}, {"OY", "O (oy)", 17}, {"OW", "O (ow)", 18},
    {"U", "U (u)", 20},   {"UP", "U (up)", 21}, {"UR", "U (ur)", 22},
}};

inline bool isVowelSoundCode(std::string_view text) {
  for (const VowelSound& sound : kVowelSounds)
    if (sound.code == text) return true;
  return false;
}

}  // namespace lyra
