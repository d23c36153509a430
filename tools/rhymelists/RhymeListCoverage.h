#pragma once
// How far a set of rhyme lists can be trusted: whether every word line is
// one perfect rhyme, and how many of the commonest words that have a
// perfect rhyme among them are listed beside one.

#include <map>
#include <string>
#include <vector>

#include "RhymeListBuilder.h"

namespace lyra::rhymelists {

struct CoverageFigures {
  // By rhyme type 1..3 (index 0 is unused): rhymes of the commonest words
  // that another of them shares, and how many of those the lists show on
  // a line with a partner. A word counts once for each type it rhymes in.
  int rhyming[4] = {};
  int listed[4] = {};
  int wordLines = 0;
  int rhymingLines = 0;  // lines whose words all share one rhyme of the file
  std::vector<std::string> faultyLines;  // "E.1: word word ...", the first few
  std::vector<std::string> missing;      // "word (2)", the first few

  double coverage(int type) const;  // percent
  double overallCoverage() const;   // percent
  double precision() const;         // percent of word lines
};

// Measures `files` (file name -> lines, as buildRhymeLists gives them or as
// read from the shipped files) against the words of rank 0 in `sources`.
CoverageFigures measureCoverage(const std::map<std::string, std::vector<std::string>>& files,
                                const Pronunciations& dictionary, const WordSources& sources);

// Words on the lines of the single-rhyme files (X.1) that are trochees
// with a weak last syllable in every reading (pony, puffin, thirty): they
// have no single rhyme and should stand on none. Empty when all is well.
std::vector<std::string> weakEndedSingleRhymes(const std::map<std::string, std::vector<std::string>>& files,
                                               const Pronunciations& dictionary);

// The coverage by partners, with every reading the dictionary gives: of
// the words of rank 0 whose perfect rhyme of a type (by the program's rule,
// from the last primary or a final secondary stress) another word of rank
// 0 shares, the share that a line of that type lists together with such a
// partner. By rhyme type 1..3 as in CoverageFigures (rhyming, listed).
CoverageFigures measurePartnerCoverage(const std::map<std::string, std::vector<std::string>>& files,
                                       const Pronunciations& dictionary, const WordSources& sources);

// A few lines of the figures for people to read.
std::string describeCoverage(const CoverageFigures& figures);

}  // namespace lyra::rhymelists
