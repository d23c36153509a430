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

double percent(int part, int whole) { return whole == 0 ? 100.0 : 100.0 * part / whole; }

// Rhyme key -> the vowel-sound files it belongs in, for one word's rhymes
// of one type; empty for a word the lists may not hold.
std::map<std::string, std::set<std::string>> rhymesOfType(const std::string& word, int type,
                                                         const Pronunciations& dictionary,
                                                         const WordSources& sources) {
  std::map<std::string, std::set<std::string>> rhymes;
  if (!isListableWord(word, sources)) return rhymes;
  for (const Reading& reading : readingsOf(word, dictionary, sources.ranks))
    for (const RhymeEntry& entry : analysePronunciation(word, reading.phones))
      if (entry.rhymeType == type) rhymes[entry.rhymeKey].insert(entry.sounds.begin(), entry.sounds.end());
  return rhymes;
}

}  // namespace

double CoverageFigures::coverage(int type) const { return percent(listed[type], rhyming[type]); }

double CoverageFigures::overallCoverage() const {
  return percent(listed[1] + listed[2] + listed[3], rhyming[1] + rhyming[2] + rhyming[3]);
}

double CoverageFigures::precision() const { return percent(rhymingLines, wordLines); }

CoverageFigures measureCoverage(const std::map<std::string, std::vector<std::string>>& files,
                                const Pronunciations& dictionary, const WordSources& sources) {
  CoverageFigures figures;

  // Every rhyme of every word the lists may hold, with the files its words
  // take it to: a rhyme belongs in the file of the vowel of any of its
  // words (Prague takes the rhyme of frog into AH as well as OB).
  std::map<std::pair<int, std::string>, std::set<std::string>> filesOfRhyme;
  // The rhymes of the commonest words, with the words that have them.
  std::map<std::pair<int, std::string>, std::set<std::string>> commonWordsOfRhyme;
  for (const auto& [word, rank] : sources.ranks) {
    for (int type = 1; type <= 3; ++type) {
      for (const auto& [key, sounds] : rhymesOfType(word, type, dictionary, sources)) {
        filesOfRhyme[{type, key}].insert(sounds.begin(), sounds.end());
        if (rank == 0) commonWordsOfRhyme[{type, key}].insert(lowerCase(word));
      }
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
      for (size_t i = 0; i < words.size(); ++i) {
        std::set<std::string> own;
        for (const auto& rhyme : rhymesOfType(words[i], type, dictionary, sources)) own.insert(rhyme.first);
        if (i == 0) {
          shared = std::move(own);
          continue;
        }
        std::set<std::string> both;
        std::set_intersection(shared.begin(), shared.end(), own.begin(), own.end(),
                              std::inserter(both, both.begin()));
        shared = std::move(both);
      }
      bool belongs = std::any_of(shared.begin(), shared.end(), [&](const std::string& key) {
        return filesOfRhyme[{type, key}].count(sound) > 0;
      });
      if (!belongs) {
        if (figures.faultyLines.size() < kExamplesKept) figures.faultyLines.push_back(fileName + ": " + line);
        continue;
      }
      ++figures.rhymingLines;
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
    if (shown.count({word, type})) {
      ++figures.listed[type];
    } else if (figures.missing.size() < kExamplesKept) {
      figures.missing.push_back(word + " (" + std::to_string(type) + ")");
    }
  }
  return figures;
}

std::string describeCoverage(const CoverageFigures& figures) {
  char text[512];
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
  return out;
}

}  // namespace lyra::rhymelists
