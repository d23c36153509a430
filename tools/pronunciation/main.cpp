// Writes the pronunciation data file from the pronouncing dictionary and
// the shipped rhyme lists.
//
//   lyra_pronunciation --dictionary index.js --lists data/ --out data/pronunciations.dat
//
// The lists A.1 .. UR.3 in --lists say which group F7 opens for the words
// they hold; the same input always gives the same bytes.

#include <fstream>
#include <iostream>
#include <string>

#include "PronunciationTable.h"

namespace {

int usage() {
  std::cerr << "usage: lyra_pronunciation --dictionary FILE --lists DIR --out FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictionaryPath, listsDir, outPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--dictionary")
      dictionaryPath = argv[i + 1];
    else if (arg == "--lists")
      listsDir = argv[i + 1];
    else if (arg == "--out")
      outPath = argv[i + 1];
    else
      return usage();
  }
  if (argc % 2 == 0 || dictionaryPath.empty() || listsDir.empty() || outPath.empty()) return usage();
  if (listsDir.back() != '/') listsDir += '/';

  std::string text;
  if (!lyra::rhymelists::readWholeFile(dictionaryPath, text)) {
    std::cerr << "cannot read " << dictionaryPath << "\n";
    return 1;
  }
  const auto dictionary = lyra::rhymelists::parseDictionary(text);

  lyra::pronunciation::ListedRhymes listed;
  for (const std::string& sound : lyra::rhymelists::vowelSoundCodes()) {
    for (int type = 1; type <= 3; ++type) {
      const std::string path = listsDir + sound + "." + std::to_string(type);
      if (!lyra::rhymelists::readWholeFile(path, text)) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
      }
      lyra::pronunciation::addRhymeList(listed, sound, type, text);
    }
  }

  const std::string bytes = lyra::pronunciation::buildPronunciationFile(dictionary, listed);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::cerr << "cannot write " << outPath << "\n";
    return 1;
  }
  std::cout << outPath << ": " << bytes.size() << " bytes\n";
  return 0;
}
