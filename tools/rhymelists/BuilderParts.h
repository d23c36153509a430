#pragma once
// What the files of the rhyme-list generator share among themselves; not
// part of its interface (RhymeListBuilder.h). Each function is described
// where it is defined.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "RhymeListBuilder.h"

namespace lyra::rhymelists {

// DictionaryReading.cpp
std::string lowerCase(std::string word);

// RhymeClasses.cpp
std::string stripStress(std::string phone);

// WordCommonness.cpp
bool isDerivedForm(const std::string& word, const Pronunciations& dictionary,
                   const CommonnessRanks& ranks);
int familySize(const std::string& word, const std::vector<std::string>& phones,
               const Pronunciations& dictionary, const CommonnessRanks& ranks);
int levelWeight(int level);

struct RankedWord {
  std::string word;
  int level;        // of the finer-graded list; kUnlistedLevel when absent
  // Heard in this rhyme only by a later pronunciation of the dictionary,
  // which lists the usual one first (either as "eye-ther", after "ee-ther").
  bool alternate;
  int rank;         // band of the allowed-word lists
  bool derived;
  int family;       // words of the lists that begin with this one
  long count;       // times the corpus heard it; 0 when never or without counts
  // The band still counts, less than the level: it is all there is for a
  // word of no level. A derived form counts as one level rarer: the level
  // lists give an inflection the level of its stem (gain, gained) though it
  // is met less. A word the corpus heard is worth its count besides (up to
  // a cap, so that one very common word does not outweigh all others).
  long weight() const {
    static const int kBandFactors[] = {4, 2, 1};
    long w = levelWeight(level) * kBandFactors[std::min(rank, 2)];
    w = derived ? w / 2 : w;
    return w + 8 * std::min(count, 4096L);
  }
  // What keeping the word in the lists is worth: above all whether it is
  // one of the commonest words, then how common it is.
  long coverageValue() const { return (rank == 0 ? 1L << 16 : 0) + weight(); }
  bool operator<(const RankedWord& o) const {
    // Commonest first: by the corpus's count, then, for words it never
    // heard, by the word lists.
    return std::make_tuple(-count, level, alternate, rank, derived, word.size(), -family, word) <
           std::make_tuple(-o.count, o.level, o.alternate, o.rank, o.derived, o.word.size(), -o.family, o.word);
  }
};

struct WordLine {
  std::string text;
  long value = 0;
  std::vector<RankedWord> words;
};

// The lines of one rhyme class in a group, commonest words first.
struct ClassLines {
  std::string letters;  // of the rhyme itself, before its group was joined to a shorter one
  long value = 0;
  std::vector<WordLine> lines;
  int kept = 0;  // how many of the lines the file has room for
};

struct Group {
  std::string letters;
  std::vector<ClassLines> classes;
  int keptLines = 0;
};

using RhymesByLetters = std::map<std::string, std::map<std::string, const std::set<RankedWord>*>>;

// ListChoosing.cpp
std::string headerExample(const Group& group);
std::vector<WordLine> layOutClass(const std::vector<RankedWord>& words, int width);
void chooseLines(std::vector<Group>& groups, const ListLimits& limits);
void orderKeptLines(ClassLines& rhyme, const ListLimits& limits);
long valueOf(const std::set<RankedWord>& words);
std::map<std::string, std::set<std::string>> joinLetterGroups(const RhymesByLetters& rhymesByLetters,
                                                              const ListLimits& limits);

}  // namespace lyra::rhymelists
