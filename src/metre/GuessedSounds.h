#pragma once
// Syllables and stress of a word that the pronouncing dictionary lacks,
// guessed from its letters: one syllable a group of vowel letters, less a
// silent final e and the silent e of -ed and -es, plus a syllabic -le and
// vowel pairs that are heard apart (li-on, du-el). Stress falls on the
// first syllable unless a prefix (be-, re-, un-, ...) or a suffix (-tion,
// -ic, -ee, ...) moves it.

#include <string>
#include <string_view>
#include <vector>

namespace lyra::metre {

// Where each guessed syllable's vowel stands in the folded word (0-based);
// at least one entry for any word with a letter.
std::vector<int> guessedSyllableVowels(std::string_view folded);

// '1' for the stressed syllable, '0' for the others, one a syllable.
std::string guessedStress(std::string_view folded, int syllables);

}  // namespace lyra::metre
