#pragma once
// What makes two readings of words rhyme. A reading is a word's phones as
// the pronouncing dictionary writes them, vowels with a stress digit
// ({"S", "K", "AY1", "Z"}). Its rhyme runs from the vowel that carries the
// stress to the end of the word; two readings rhyme perfectly when their
// keys are equal. Readings that only nearly rhyme are compared on their
// keys: the same stressed vowel with close end consonants (time, mine:
// assonance) or the same end consonants with a close vowel (home, come:
// consonance).
//
// The rhyme-list generator, the pronunciation data tool and the program
// all go by these functions, so that a rhyme found in one is found in all.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lyra::metre {

// What the phones alone do not tell about a word.
struct WordOfReading {
  // The word's usual reading (the dictionary's first) is one syllable
  // without stress (in as IH0 N, the as DH AH0): in a line end it is
  // stressed all the same, so that reading rhymes as if it were (in, win).
  // It holds for the usual reading only: see laterReading.
  bool unstressedMonosyllable = false;
  // The word is two dictionary words joined (seasick, eyelid, lifeblood):
  // a secondary stress on its second part is a real one.
  bool compound = false;
};

// What holds for a reading of the word other than its usual one (the
// weak "the" as DH IY0 is no stressed "thee").
inline WordOfReading laterReading(WordOfReading word) {
  word.unstressedMonosyllable = false;
  return word;
}

// One rhyme of a reading.
struct RhymeClass {
  int rhymeType = 0;  // syllables from the stressed vowel to the end: 1 single, 2 double, ...
  // The sounds that must agree, without stress marks, separated by blanks:
  // the stressed vowel, r-coloured vowels written one way (near and here
  // both "IY R"), then the phones after it with the weak vowels AH, IH and
  // UH written "@" (faded and aided both "EY D @ D").
  std::string key;
  std::size_t vowelPhone = 0;  // index of the stressed vowel in the phones
  int vowelsBefore = 0;        // vowel sounds ahead of it
};

// The rhymes of one reading, of any length: the one from the last primary
// stress, and, when the word ends in a syllable of its own secondary
// stress, that syllable's single rhyme as well (midnight: night,
// honeymoon: moon). A secondary mark on a weak vowel (AH, IH, IY, ER, UH)
// in the syllable right after the primary is no stress for rhyme (pony,
// puffin, catcher, thirty end weakly) unless the word is a compound. A
// reading with no primary stress has no rhyme, except an unstressed
// monosyllable.
std::vector<RhymeClass> rhymeClassesOf(const std::vector<std::string>& phones, const WordOfReading& word = {});

// The perfect-rhyme key of a reading: the key of its first class (from the
// last primary stress); empty when it has none.
std::string perfectRhymeKey(const std::vector<std::string>& phones, const WordOfReading& word = {});

// Syllables of a rhyme key (its vowels, "@" included): its rhyme type.
int syllablesOfKey(std::string_view key);

enum class RhymeKind { None, Perfect, Assonance, Consonance };

struct NearRhyme {
  RhymeKind kind = RhymeKind::None;
  // 100 for a perfect rhyme; for a near rhyme how close the sounds that
  // differ are, 50..99 (time/mine 80, home/come 64); 0 for none.
  int closeness = 0;
};

// How two rhyme keys rhyme. Assonance: the same stressed vowel and the
// same vowels after it, the consonants after it different but close, each
// consonant costing by how far apart its place, manner and voice are.
// Consonance: the same phones after the stressed vowel, with at least one
// consonant among them, and a vowel close to it in height, backness,
// rounding, glide and r-colour. A closeness below 50 is no near rhyme.
NearRhyme nearRhymeOf(std::string_view keyA, std::string_view keyB);

}  // namespace lyra::metre
