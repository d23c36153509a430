#pragma once
// The rhymes of one reading of a word, as the F7 page lists them: its
// perfect rhymes in sections by the rhyme's type and the rhyming words'
// syllables, commonest first, then its near rhymes, closest first. Only
// words of the pronunciation data's rhyme index are offered (the words of
// the word lists that the rhyme lists may hold), never the word itself;
// rude words only when asked for.

#include <string>
#include <string_view>
#include <vector>

#include "metre/PronunciationData.h"

namespace lyra {

struct OfferedRhyme {
  std::string word;   // as it is written: names with their capital
  std::string label;  // near rhymes: "as" (assonance) or "co" (consonance); empty for perfect ones
};

struct RhymeSection {
  std::string title;  // "Single rhymes, 1 syllable", "Near rhymes, closest first"
  std::vector<OfferedRhyme> words;
};

struct WordRhymes {
  int readingCount = 0;            // the word's readings in the data (0: not known)
  std::string sounds;              // of the reading shown: "SKYZ"
  std::string stress;              // "1 syllable, stressed"
  bool perfect = false;            // whether any perfect rhyme was found
  std::vector<RhymeSection> sections;  // the perfect ones, then the near ones
};

// Near rhymes kept on a page at most: the closest and commonest.
inline constexpr std::size_t kMostNearRhymes = 240;

// `word` in the data's form (lower case); `reading` 0-based, taken modulo
// the number of readings.
WordRhymes rhymesOfWord(const metre::PronunciationData& data, std::string_view word, int reading,
                        bool rudeWords);

}  // namespace lyra
