#pragma once
// Builds the pronunciation data file the editor's scansion and its F7 rhyme
// lookup read: for every word of the pronouncing dictionary, the stress of
// each syllable of each pronunciation and which syllables verse may slur
// away, and the rhyme-list group the word is found in.

#include <map>
#include <string>
#include <vector>

#include "RhymeListBuilder.h"

namespace lyra::pronunciation {

// One group of a shipped rhyme list that holds a word.
struct ListedRhyme {
  std::string sound;    // vowel-sound code, "AH"
  int rhymeType = 0;    // 1..3
  std::string letters;  // the group's letters, "BL" (empty for the open vowel)
  bool operator==(const ListedRhyme&) const = default;
};

// Word (in lower case) -> every group that lists it, in the order of the
// vowel screen, the rhyme types and the files' lines.
using ListedRhymes = std::map<std::string, std::vector<ListedRhyme>>;

// Adds the words of one rhyme-list file (its text, CR LF lines) to `listed`.
void addRhymeList(ListedRhymes& listed, const std::string& sound, int rhymeType, const std::string& text);

struct SyllablePattern {
  std::string stress;          // '1', '2' or '0' a syllable
  unsigned elidable = 0;       // bit i: syllable i may be slurred away
  auto operator<=>(const SyllablePattern&) const = default;
};

// The stress of each syllable of a pronunciation and the syllables verse
// may slur: an unstressed vowel straight after another (flower, being,
// fire; not the -ing of flying), an unstressed r-vowel straight before one
// (wandering, every), and the -en of heaven, seven, given after a v.
SyllablePattern patternOf(const std::vector<std::string>& phones);

// Which group F7 opens for a word: the listed group that its usual
// pronunciation belongs to by the generator's rules; else the first group
// listing it; else, for a word the lists leave out, the group the
// generator's rules give. Empty sound when the word has no rhyme at all.
ListedRhyme rhymeFor(const std::string& word, const std::vector<std::vector<std::string>>& pronunciations,
                     const ListedRhymes& listed, const metre::WordOfReading& how = {});

// Words kept: letters a..z and apostrophes only, starting with a letter or
// an apostrophe.
bool isKeptWord(const std::string& word);

// Commonness rank of each word (lower case): 0 for the word the corpus
// heard most; words it never heard come after, by their level in the word
// lists; words of neither are not ranked.
std::map<std::string, unsigned> commonnessRanks(const rhymelists::Pronunciations& dictionary,
                                                const rhymelists::WordSources& sources);

// The whole file's bytes. `sources` says which words rhyme on each key
// (the words the rhyme-list generator may list, rude ones flagged) and
// how common they are.
std::string buildPronunciationFile(const rhymelists::Pronunciations& dictionary, const ListedRhymes& listed,
                                   const rhymelists::WordSources& sources = {});

}  // namespace lyra::pronunciation
