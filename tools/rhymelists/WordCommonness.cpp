// How common a word is taken to be beyond the level and band its lists
// give it, and what that makes it worth.

#include <algorithm>
#include <cctype>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

// The phones without stress marks, with the vowels that the dictionary
// writes either way in related words (jeer IH, jeers IY) made one.
std::vector<std::string> looseSounds(const std::vector<std::string>& phones) {
  static const std::map<std::string, std::string> kSame = {{"IH", "IY"}, {"UH", "UW"}, {"AO", "AA"}};
  std::vector<std::string> out;
  for (std::string p : phones) {
    if (!p.empty() && std::isdigit(static_cast<unsigned char>(p.back()))) p.pop_back();
    auto same = kSame.find(p);
    out.push_back(same == kSame.end() ? p : same->second);
  }
  return out;
}

// Whether `word` is `stem` with an ending: the stem is a known word and it
// is also heard at the front of the word (played: play; bother is not both).
bool soundsLikeStem(const std::string& word, const std::string& stem, bool yToI,
                    const Pronunciations& dictionary, const CommonnessRanks& ranks) {
  if (stem.size() < 3 || ranks.count(stem) == 0) return false;
  auto wordFound = dictionary.find(lowerCase(word));
  auto stemFound = dictionary.find(lowerCase(stem));
  if (wordFound == dictionary.end() || stemFound == dictionary.end()) return false;
  for (const auto& stemPhones : stemFound->second) {
    std::vector<std::string> front = looseSounds(stemPhones);
    if (yToI && !front.empty() && front.back() == "IY") front.pop_back();  // happy: happily
    for (const auto& wordPhones : wordFound->second) {
      std::vector<std::string> whole = looseSounds(wordPhones);
      if (front.size() < whole.size() && std::equal(front.begin(), front.end(), whole.begin()))
        return true;
    }
  }
  return false;
}

}  // namespace

// Words of the same level and band are split by guesses: an inflected or
// derived form (cats, played, singing, softly) is taken as less common than
// a word that stands on its own, and a shorter word as commoner than a
// longer one.
bool isDerivedForm(const std::string& word, const Pronunciations& dictionary,
                   const CommonnessRanks& ranks) {
  auto endsWith = [&word](const std::string& end) {
    return word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
  };
  auto stemOf = [&word](const std::string& end) { return word.substr(0, word.size() - end.size()); };
  static const std::string kYEndings[] = {"ies", "ied", "ier", "iest", "ily", "iness"};
  for (const std::string& end : kYEndings)
    if (endsWith(end) && soundsLikeStem(word, stemOf(end) + "y", true, dictionary, ranks)) return true;
  static const std::string kEndings[] = {"s", "es", "ed", "ing", "er", "ers", "est", "ly", "ness", "ings"};
  for (const std::string& end : kEndings) {
    if (!endsWith(end)) continue;
    std::string stem = stemOf(end);
    if (soundsLikeStem(word, stem, false, dictionary, ranks)) return true;
    if (end[0] == 'e' || end[0] == 'i') {
      if (soundsLikeStem(word, stem + "e", false, dictionary, ranks)) return true;  // bared, baring
      size_t n = stem.size();
      if (n >= 2 && stem[n - 1] == stem[n - 2] &&
          soundsLikeStem(word, stem.substr(0, n - 1), false, dictionary, ranks))
        return true;  // stopped
    }
  }
  return false;
}

// A word that many others of the lists begin with, in letters and in the
// sound of this pronunciation (book: books, bookcase, booklet, bookshelf,
// ...), is taken as commoner than one of the same band that few begin with
// (eke: eked, ekes). Words that only share letters (chic, chicken) are not
// counted, nor the kin of another pronunciation (wind as in winding is not
// helped by window).
int familySize(const std::string& word, const std::vector<std::string>& phones,
               const Pronunciations& dictionary, const CommonnessRanks& ranks) {
  const std::vector<std::string> front = looseSounds(phones);
  int count = 0;
  for (auto it = ranks.upper_bound(word);
       it != ranks.end() && it->first.compare(0, word.size(), word) == 0; ++it) {
    auto other = dictionary.find(lowerCase(it->first));
    if (other == dictionary.end()) continue;
    bool related = false;
    for (const auto& otherPhones : other->second) {
      std::vector<std::string> whole = looseSounds(otherPhones);
      related = related || (front.size() <= whole.size() && std::equal(front.begin(), front.end(), whole.begin()));
    }
    count += related;
  }
  return count;
}

// What a word of a level is worth when rhymes and groups compete for room:
// each level down the list halves it, so one common word outweighs a few
// rare ones, and a word of no level is worth least.
int levelWeight(int level) {
  static const std::vector<std::pair<int, int>> kWeights = {
      {10, 1024}, {20, 512}, {35, 256}, {40, 128}, {50, 64},
      {55, 32},   {60, 16},  {70, 8},   {80, 4},   {95, 2}};
  for (const auto& [upTo, weight] : kWeights)
    if (level <= upTo) return weight;
  return 1;
}

}  // namespace lyra::rhymelists
