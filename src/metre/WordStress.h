#pragma once
// How each word of a line may be said: its syllables, how much stress each
// can carry, and the other ways verse allows (a second pronunciation,
// heaven or flower slurred to one syllable), each with what it costs.

#include <string>
#include <vector>

#include "metre/LineWords.h"

namespace lyra::metre {

class PronunciationData;

// What a syllable brings to the metre. Polysyllables fix theirs by their
// stress; a monosyllable's comes from its kind: the small words (articles,
// prepositions, pronouns, auxiliaries, conjunctions) are light, the words
// between (this, not, now, all) either way, content words heavy.
enum class Weight : char { Primary, Secondary, Unstressed, Light, Middle, Heavy };

struct SyllableSound {
  Weight weight = Weight::Heavy;
  int column = 0;  // where its mark goes: a letter of the syllable, 0-based in the line
};

struct WordVariant {
  std::vector<SyllableSound> syllables;
  double cost = 0;      // 0 for the usual way of saying the word
  std::string elision;  // the word, when this way slurs a syllable away
};

struct WordReading {
  LineWord word;
  std::vector<WordVariant> variants;  // cheapest first; at least one
  bool guessed = false;               // not in the dictionary: sounds guessed from letters
};

// `data` may be null: every word is then guessed.
WordReading readWord(const LineWord& word, const PronunciationData* data);

// The weight of a monosyllable of the given kind ("the": Light).
Weight monosyllableWeight(const std::string& folded);

}  // namespace lyra::metre
