// Writes the pronunciation data file from the pronouncing dictionary, the
// shipped rhyme lists and the word sources of the rhyme-list generator.
//
//   lyra_pronunciation --dictionary index.js --lists data/ --out data/pronunciations.dat
//                      [--words FILE ...] [--level N:FILE ...] [--abbreviations FILE ...]
//                      [--frequencies FILE] [--rude-words FILE]
//
// The lists A.1 .. UR.3 in --lists say which group F7's "G" opens for the
// words they hold; the word sources (as lyra_rhymelists takes them) say
// which words the F7 page offers and how common each is. The same input
// always gives the same bytes.

#include <fstream>
#include <iostream>
#include <string>

#include "PronunciationTable.h"

namespace {

namespace rl = lyra::rhymelists;

int usage() {
  std::cerr << "usage: lyra_pronunciation --dictionary FILE --lists DIR --out FILE [--words FILE ...]\n"
               "                          [--level N:FILE ...] [--abbreviations FILE ...]\n"
               "                          [--frequencies FILE] [--rude-words FILE]\n";
  return 2;
}

bool read(const std::string& path, std::string& text) {
  if (rl::readWholeFile(path, text)) return true;
  std::cerr << "cannot read " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictionaryPath, listsDir, outPath, text;
  rl::WordSources sources;
  int band = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--dictionary") {
      dictionaryPath = value;
    } else if (arg == "--lists") {
      listsDir = value;
    } else if (arg == "--out") {
      outPath = value;
    } else if (arg == "--words") {
      if (!read(value, text)) return 1;
      rl::addWordList(sources.ranks, text, band++);
    } else if (arg == "--level") {
      const std::size_t colon = value.find(':');
      if (colon == std::string::npos || colon == 0) return usage();
      if (!read(value.substr(colon + 1), text)) return 1;
      rl::addLevelList(sources.levels, text, std::stoi(value.substr(0, colon)));
    } else if (arg == "--abbreviations") {
      if (!read(value, text)) return 1;
      rl::addAbbreviationList(sources.abbreviations, text);
    } else if (arg == "--frequencies") {
      if (!read(value, text)) return 1;
      rl::addFrequencyList(sources.counts, text);
    } else if (arg == "--rude-words") {
      if (!read(value, text)) return 1;
      rl::addRudeWordList(sources.rudeWords, text);
    } else {
      return usage();
    }
  }
  if (argc % 2 == 0 || dictionaryPath.empty() || listsDir.empty() || outPath.empty()) return usage();
  if (listsDir.back() != '/') listsDir += '/';

  if (!read(dictionaryPath, text)) return 1;
  const auto dictionary = rl::parseDictionary(text);

  lyra::pronunciation::ListedRhymes listed;
  for (const std::string& sound : rl::vowelSoundCodes()) {
    for (int type = 1; type <= 3; ++type) {
      if (!read(listsDir + sound + "." + std::to_string(type), text)) return 1;
      lyra::pronunciation::addRhymeList(listed, sound, type, text);
    }
  }

  const std::string bytes = lyra::pronunciation::buildPronunciationFile(dictionary, listed, sources);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::cerr << "cannot write " << outPath << "\n";
    return 1;
  }
  std::size_t rude = 0;
  for (const auto& [word, rank] : sources.ranks)
    rude += rl::isOfferableWord(word, sources) && !rl::isListableWord(word, sources);
  std::cout << outPath << ": " << bytes.size() << " bytes; " << rude
            << " words of the rude-word list hidden unless asked for\n";
  return 0;
}
