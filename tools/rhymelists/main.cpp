// Writes the rhyme-list files A.1 .. UR.3 into a folder.
//
//   lyra_rhymelists --dictionary index.js --words SMALL --words MEDIUM
//                   --words LARGE [--level 10:FILE --level 20:FILE ...]
//                   [--abbreviations FILE ...] [--frequencies FILE]
//                   [--rude-words FILE] --out data/
//
// The --words lists say which words may appear and come commonest first;
// each --level list gives its words that commonness level (lower is
// commoner), which orders them; the --abbreviations lists name entries of
// the word lists that are no words to rhyme with; --frequencies is the
// corpus's counts (JSON), which order the words and choose what fits;
// --rude-words is the reviewed list of words never listed. Each file is written
// with CR LF line ends. The figures of the coverage of the first --words
// list are printed at the end.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "RhymeListBuilder.h"
#include "RhymeListCoverage.h"

namespace {

int usage() {
  std::cerr << "usage: lyra_rhymelists --dictionary FILE --words FILE [--words FILE ...]\n"
               "                       [--level N:FILE ...] [--abbreviations FILE ...]\n"
               "                       [--frequencies FILE] [--rude-words FILE] --out DIR\n";
  return 2;
}

// "35:/path/list" -> 35 and the path; false when it is not of that form.
bool splitLevelArgument(const std::string& arg, int& level, std::string& path) {
  size_t colon = arg.find(':');
  if (colon == 0 || colon == std::string::npos || colon + 1 == arg.size()) return false;
  std::string digits = arg.substr(0, colon);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  level = std::stoi(digits);
  path = arg.substr(colon + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictionaryPath, outDir;
  std::vector<std::string> wordLists;
  std::vector<std::pair<int, std::string>> levelLists;
  std::vector<std::string> abbreviationLists;
  std::string frequenciesPath, rudeWordsPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--dictionary") {
      dictionaryPath = argv[++i];
    } else if (arg == "--words") {
      wordLists.push_back(argv[++i]);
    } else if (arg == "--level") {
      int level = 0;
      std::string path;
      if (!splitLevelArgument(argv[++i], level, path)) return usage();
      levelLists.emplace_back(level, path);
    } else if (arg == "--abbreviations") {
      abbreviationLists.push_back(argv[++i]);
    } else if (arg == "--frequencies") {
      frequenciesPath = argv[++i];
    } else if (arg == "--rude-words") {
      rudeWordsPath = argv[++i];
    } else if (arg == "--out") {
      outDir = argv[++i];
    } else {
      return usage();
    }
  }
  if (dictionaryPath.empty() || outDir.empty() || wordLists.empty()) return usage();
  if (outDir.back() != '/') outDir += '/';

  std::string text;
  if (!lyra::rhymelists::readWholeFile(dictionaryPath, text)) {
    std::cerr << "cannot read " << dictionaryPath << "\n";
    return 1;
  }
  auto dictionary = lyra::rhymelists::parseDictionary(text);
  lyra::rhymelists::WordSources sources;
  for (size_t rank = 0; rank < wordLists.size(); ++rank) {
    if (!lyra::rhymelists::readWholeFile(wordLists[rank], text)) {
      std::cerr << "cannot read " << wordLists[rank] << "\n";
      return 1;
    }
    lyra::rhymelists::addWordList(sources.ranks, text, static_cast<int>(rank));
  }

  for (const auto& [level, path] : levelLists) {
    if (!lyra::rhymelists::readWholeFile(path, text)) {
      std::cerr << "cannot read " << path << "\n";
      return 1;
    }
    lyra::rhymelists::addLevelList(sources.levels, text, level);
  }
  for (const auto& path : abbreviationLists) {
    if (!lyra::rhymelists::readWholeFile(path, text)) {
      std::cerr << "cannot read " << path << "\n";
      return 1;
    }
    lyra::rhymelists::addAbbreviationList(sources.abbreviations, text);
  }

  if (!frequenciesPath.empty()) {
    if (!lyra::rhymelists::readWholeFile(frequenciesPath, text)) {
      std::cerr << "cannot read " << frequenciesPath << "\n";
      return 1;
    }
    lyra::rhymelists::addFrequencyList(sources.counts, text);
  }
  if (!rudeWordsPath.empty()) {
    if (!lyra::rhymelists::readWholeFile(rudeWordsPath, text)) {
      std::cerr << "cannot read " << rudeWordsPath << "\n";
      return 1;
    }
    lyra::rhymelists::addRudeWordList(sources.rudeWords, text);
  }
  size_t rudeTakenOut = 0;
  for (const auto& [word, rank] : sources.ranks)
    rudeTakenOut += lyra::rhymelists::isOfferableWord(word, sources) && !lyra::rhymelists::isListableWord(word, sources);
  std::cout << "the rude-word list took out " << rudeTakenOut << " words\n";

  auto files = lyra::rhymelists::buildRhymeLists(dictionary, sources);
  for (const auto& [name, lines] : files) {
    std::ofstream out(outDir + name, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << "\r\n";
    if (!out) {
      std::cerr << "cannot write " << outDir + name << "\n";
      return 1;
    }
    size_t headers = 0;
    for (const auto& line : lines) headers += !line.empty() && line[0] == '-';
    std::cout << name << ": " << lines.size() << " lines, " << headers << " groups\n";
  }
  std::cout << lyra::rhymelists::describeCoverage(lyra::rhymelists::measureCoverage(files, dictionary, sources));
  const auto partners = lyra::rhymelists::measurePartnerCoverage(files, dictionary, sources);
  char partnerLine[256];
  std::snprintf(partnerLine, sizeof partnerLine,
                "coverage by partners, every reading: single %.1f %% (%d of %d), double %.1f %% (%d of %d), "
                "triple %.1f %% (%d of %d)\n",
                partners.coverage(1), partners.listed[1], partners.rhyming[1], partners.coverage(2), partners.listed[2],
                partners.rhyming[2], partners.coverage(3), partners.listed[3], partners.rhyming[3]);
  std::cout << partnerLine;
  const auto weakEnded = lyra::rhymelists::weakEndedSingleRhymes(files, dictionary);
  std::cout << "trochees with a weak last syllable among single rhymes: " << weakEnded.size();
  for (size_t i = 0; i < weakEnded.size() && i < 20; ++i) std::cout << (i ? ", " : " (") << weakEnded[i];
  std::cout << (weakEnded.empty() ? "\n" : ")\n");
  return 0;
}
