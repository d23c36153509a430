#pragma once
// A reading of a word written for people: its syllables spelled out with
// common letters and joined by hyphens, the stressed one in capitals
// (remember: ri-MEM-bur, skies: SKYZ), and its stress pattern in words.

#include <string>
#include <vector>

namespace lyra::metre {

// `phones` as the dictionary writes them ({"R", "IH0", "M", "EH1", ...}).
std::string readableSounds(const std::vector<std::string>& phones);

// "1 syllable, stressed", "1 syllable, unstressed", "3 syllables, x / x"
// (/ stressed, ` secondary stress, x unstressed).
std::string stressDescription(const std::vector<std::string>& phones);

}  // namespace lyra::metre
