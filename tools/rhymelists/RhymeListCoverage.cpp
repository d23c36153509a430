/*
 * Judges finished rhyme-list files by reading their lines back and working out the rhymes of their
 * words afresh from the dictionary. One measure uses the readings the lists are built from and
 * asks whether a line is one rhyme and whether common words stand beside a partner. A second asks
 * only about partners, by all the dictionary's readings. A separate check names words in the
 * single-rhyme files that end in a weak syllable, and the figures can be written out as a short
 * report.
 */
#include "RhymeListCoverage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>

namespace lyra::rhymelists {
namespace {

constexpr size_t kExamplesKept = 20;

std::string lowerCase(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

std::vector<std::string> wordsOfLine(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// With nothing to find, nothing was missed: that gives 100 rather than a division by zero.
double percent(int part, int whole) { return whole == 0 ? 100.0 : 100.0 * part / whole; }

// The rhymes of the words, each worked out once: word -> its rhyme
// entries, none for a word the lists may not hold.
class RhymesOfWords {
 public:
  RhymesOfWords(const Pronunciations& dictionary, const WordSources& sources)
      : dictionary_(dictionary), sources_(sources) {}

  // Words are remembered by the spelling given, so nice and Nice are worked out apart. A word that
  // may not be listed keeps its empty entry. The reference returned stays good through later
  // calls, since a std::map does not move its elements when it grows.
  const std::vector<RhymeEntry>& of(const std::string& word) {
    auto [it, added] = known_.try_emplace(word);
    const metre::WordOfReading how = wordOfReadings(word, dictionary_);
    if (added && isListableWord(word, sources_))
      for (const Reading& reading : readingsOf(word, dictionary_, sources_.ranks))
        for (RhymeEntry& entry :
             analysePronunciation(word, reading.phones, reading.alternate ? metre::laterReading(how) : how))
          it->second.push_back(std::move(entry));
    return it->second;
  }

 private:
  const Pronunciations& dictionary_;
  const WordSources& sources_;
  std::map<std::string, std::vector<RhymeEntry>> known_;
};

}  // namespace

double CoverageFigures::coverage(int type) const { return percent(listed[type], rhyming[type]); }

// Pools the types before dividing, so a type weighs by its number of words: 90 of 100 singles, 1
// of 10 doubles and no triples give 91 of 110, about 82.7, where the mean of the three percentages
// would be 66.7.
double CoverageFigures::overallCoverage() const {
  return percent(listed[1] + listed[2] + listed[3], rhyming[1] + rhyming[2] + rhyming[3]);
}

double CoverageFigures::precision() const { return percent(rhymingLines, wordLines); }

// The rhymes of the ranked words are gathered in full before a line is judged, because a later
// word can still add a file to a rhyme.
CoverageFigures measureCoverage(const std::map<std::string, std::vector<std::string>>& files,
                                const Pronunciations& dictionary, const WordSources& sources) {
  CoverageFigures figures;
  RhymesOfWords rhymes(dictionary, sources);

  // Every rhyme of every word the lists may hold, with the files its words
  // take it to: a rhyme belongs in the file of the vowel of any of its
  // words (Prague takes the rhyme of frog into AH as well as OB).
  std::map<std::pair<int, std::string>, std::set<std::string>> filesOfRhyme;
  // The rhymes of the commonest words, with the words that have them.
  std::map<std::pair<int, std::string>, std::set<std::string>> commonWordsOfRhyme;
  for (const auto& [word, rank] : sources.ranks) {
    for (const RhymeEntry& entry : rhymes.of(word)) {
      std::pair<int, std::string> typeAndKey{entry.rhymeType, entry.rhymeKey};
      filesOfRhyme[typeAndKey].insert(entry.sounds.begin(), entry.sounds.end());
      // Lower case makes nice and Nice one word here, so that neither is taken for the other's
      // partner below.
      if (rank == 0) commonWordsOfRhyme[typeAndKey].insert(lowerCase(word));
    }
  }

  // Every (word, type) the lists show on a line with a partner.
  std::set<std::pair<std::string, int>> shown;
  for (const auto& [fileName, lines] : files) {
    size_t dot = fileName.find('.');
    if (dot == std::string::npos) continue;
    std::string sound = fileName.substr(0, dot);
    int type = std::atoi(fileName.c_str() + dot + 1);
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == '-') continue;
      ++figures.wordLines;
      std::vector<std::string> words = wordsOfLine(line);
      // One rhyme that every word of the line has, and that belongs in
      // this file.
      std::set<std::string> shared;
      // The first word supplies the starting set, since intersecting with an empty one would leave
      // nothing. Words with the keys {a, b}, {b, c} and {c} go from {a, b} to {b} to nothing, so
      // the line fails although neighbours rhyme in pairs.
      for (size_t i = 0; i < words.size(); ++i) {
        std::set<std::string> own;
        for (const RhymeEntry& entry : rhymes.of(words[i]))
          if (entry.rhymeType == type) own.insert(entry.rhymeKey);
        if (i == 0) {
          shared = std::move(own);
          continue;
        }
        std::set<std::string> both;
        std::set_intersection(shared.begin(), shared.end(), own.begin(), own.end(),
                              std::inserter(both, both.begin()));
        shared = std::move(both);
      }
      // One shared key that has this sound among its files is enough. A key that no ranked word
      // has gets an empty set from operator[], so it cannot belong.
      bool belongs = std::any_of(shared.begin(), shared.end(), [&](const std::string& key) {
        return filesOfRhyme[{type, key}].count(sound) > 0;
      });
      if (!belongs) {
        if (figures.faultyLines.size() < kExamplesKept) figures.faultyLines.push_back(fileName + ": " + line);
        continue;
      }
      ++figures.rhymingLines;
      // A lone word passes as a rhyming line for the precision but has no partner to be shown
      // beside.
      if (words.size() < 2) continue;
      for (const std::string& word : words) shown.insert({lowerCase(word), type});
    }
  }

  // A common word counts once for each type in which another common word
  // rhymes with it.
  std::set<std::pair<std::string, int>> rhyming;
  for (const auto& [typeAndKey, words] : commonWordsOfRhyme)
    if (words.size() >= 2)
      for (const std::string& word : words) rhyming.insert({word, typeAndKey.first});
  for (const auto& [word, type] : rhyming) {
    ++figures.rhyming[type];
    // The partner on the line may be a rarer word; only the word counted has to be a common one.
    if (shown.count({word, type})) {
      ++figures.listed[type];
    } else if (figures.missing.size() < kExamplesKept) {
      figures.missing.push_back(word + " (" + std::to_string(type) + ")");
    }
  }
  return figures;
}

// A word is reported only when all its dictionary pronunciations are weak-ended; one that is not
// clears it. The result is sorted, without repeats, in the spelling of the files.
std::vector<std::string> weakEndedSingleRhymes(const std::map<std::string, std::vector<std::string>>& files,
                                               const Pronunciations& dictionary) {
  static const std::set<std::string> kWeak = {"AH", "IH", "IY", "ER", "UH"};
  // Two syllables or more, the last one weak and right after the primary;
  // fire and hour (AY ER, AW ER) are one r-coloured syllable to the rhyme.
  const auto weakEnded = [](const std::vector<std::string>& phones) {
    std::vector<std::string> vowels;
    int primary = -1;
    for (const std::string& phone : phones) {
      if (phone.empty() || !std::isdigit(static_cast<unsigned char>(phone.back()))) continue;
      if (phone.back() == '1') primary = static_cast<int>(vowels.size());
      vowels.push_back(phone.substr(0, phone.size() - 1));
    }
    // The primary must be the next-to-last vowel: T EY1 B AH0 L has it at 0 of two vowels, and 0 +
    // 2 is 2. The test for a missing primary is needed too: IH0 N leaves it at -1, -1 + 2 equals
    // the one vowel, and the lookup below would index with -1.
    if (primary < 0 || primary + 2 != static_cast<int>(vowels.size()) || kWeak.count(vowels.back()) == 0) return false;
    const std::string& stressed = vowels[static_cast<std::size_t>(primary)];
    return !(vowels.back() == "ER" && (stressed == "AY" || stressed == "AW"));
  };
  std::set<std::string> found;
  for (const auto& [fileName, lines] : files) {
    // The length test keeps size() - 2 from wrapping round on a shorter name.
    if (fileName.size() < 2 || fileName.compare(fileName.size() - 2, 2, ".1") != 0) continue;
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == '-') continue;
      for (const std::string& word : wordsOfLine(line)) {
        const auto entry = dictionary.find(lowerCase(word));
        // A compound keeps the secondary stress of its second part, so its last syllable can carry
        // a single rhyme.
        if (entry == dictionary.end() || wordOfReadings(word, dictionary).compound) continue;
        if (std::all_of(entry->second.begin(), entry->second.end(), weakEnded)) found.insert(word);
      }
    }
  }
  return {found.begin(), found.end()};
}

// Unlike measureCoverage, this does not filter words by isListableWord or readings by readingsOf,
// nor ask whether a line is one rhyme or in the right file. Only rhyming, listed and missing are
// filled in, so the precision of the result says nothing.
CoverageFigures measurePartnerCoverage(const std::map<std::string, std::vector<std::string>>& files,
                                       const Pronunciations& dictionary, const WordSources& sources) {
  // Every rhyme of the commonest words by every reading, and its words.
  std::map<std::pair<int, std::string>, std::set<std::string>> wordsOfRhyme;
  std::map<std::string, std::set<std::pair<int, std::string>>> rhymesOfWord;
  for (const auto& [spelled, rank] : sources.ranks) {
    if (rank != 0) continue;
    const std::string word = lowerCase(spelled);
    const auto found = dictionary.find(word);
    if (found == dictionary.end()) continue;
    const metre::WordOfReading how = wordOfReadings(word, dictionary);
    // The usual pronunciation comes first, and `how` takes its unstressed flag from that one;
    // later ones go through laterReading, as they do when the lists are built.
    for (std::size_t r = 0; r < found->second.size(); ++r)
      for (const RhymeClass& rhyme :
           rhymelists::rhymeClassesOf(found->second[r], r == 0 ? how : metre::laterReading(how))) {
        wordsOfRhyme[{rhyme.rhymeType, rhyme.key}].insert(word);
        rhymesOfWord[word].insert({rhyme.rhymeType, rhyme.key});
      }
  }
  // (word, type) listed on a line of that type beside a word that shares
  // one of its rhymes of the type.
  std::set<std::pair<std::string, int>> listed;
  for (const auto& [fileName, lines] : files) {
    const std::size_t dot = fileName.find('.');
    if (dot == std::string::npos) continue;
    const int type = std::atoi(fileName.c_str() + dot + 1);
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == '-') continue;
      std::vector<std::string> words = wordsOfLine(line);
      for (std::string& w : words) w = lowerCase(w);
      for (const std::string& word : words) {
        const auto own = rhymesOfWord.find(word);
        if (own == rhymesOfWord.end()) continue;
        for (const auto& [rhymeType, key] : own->second) {
          if (rhymeType != type) continue;
          const std::set<std::string>& sharing = wordsOfRhyme[{rhymeType, key}];
          // The set holds only words of rank 0, so the partner must be a common word here, and a
          // word repeated on the line does not pair with itself.
          if (std::any_of(words.begin(), words.end(),
                          [&](const std::string& other) { return other != word && sharing.count(other) > 0; }))
            listed.insert({word, type});
        }
      }
    }
  }
  CoverageFigures figures;
  std::set<std::pair<std::string, int>> rhyming;
  for (const auto& [typeAndKey, words] : wordsOfRhyme)
    if (words.size() >= 2)
      for (const std::string& word : words) rhyming.insert({word, typeAndKey.first});
  for (const auto& [word, type] : rhyming) {
    ++figures.rhyming[type];
    if (listed.count({word, type})) {
      ++figures.listed[type];
    } else if (figures.missing.size() < kExamplesKept) {
      figures.missing.push_back(word + " (" + std::to_string(type) + ")");
    }
  }
  return figures;
}

std::string describeCoverage(const CoverageFigures& figures) {
  char text[512];
  // Only this part of bounded length goes through the fixed buffer; the examples vary in length
  // and are appended to the string.
  std::snprintf(text, sizeof text,
                "precision %.2f %% (%d of %d word lines)\n"
                "coverage single %.2f %% (%d of %d), double %.2f %% (%d of %d), "
                "triple %.2f %% (%d of %d), overall %.2f %%\n",
                figures.precision(), figures.rhymingLines, figures.wordLines, figures.coverage(1),
                figures.listed[1], figures.rhyming[1], figures.coverage(2), figures.listed[2],
                figures.rhyming[2], figures.coverage(3), figures.listed[3], figures.rhyming[3],
                figures.overallCoverage());
  std::string out = text;
  for (const std::string& line : figures.faultyLines) out += "  not one rhyme: " + line + "\n";
  if (!figures.missing.empty()) out += "  not beside a rhyme, the first few:";
  for (const std::string& word : figures.missing) out += " " + word;
  if (!figures.missing.empty()) out += "\n";
  return out;
}

}  // namespace lyra::rhymelists
