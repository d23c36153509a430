// The shipped rhyme lists measured against the pronunciation dictionary
// they were made from and the commonest word list: every word line one
// perfect rhyme, and nearly every common word that has a rhyme among the
// common words listed beside one. Needs the dictionary (regenerate.sh or
// .ci/run installs it; LYRAFORM_RHYME_DICTIONARY names it) and the
// wamerican word lists; without them the test is skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "RhymeListBuilder.h"
#include "RhymeListCoverage.h"

namespace lyra::rhymelists {
namespace {

std::string dictionaryPath() {
  const char* named = std::getenv("LYRAFORM_RHYME_DICTIONARY");
  return named && *named ? named : LYRAFORM_RHYME_DICTIONARY;
}

std::map<std::string, std::vector<std::string>> shippedFiles() {
  std::map<std::string, std::vector<std::string>> files;
  for (const std::string& sound : vowelSoundCodes()) {
    for (int type = 1; type <= 3; ++type) {
      std::string name = sound + "." + std::to_string(type);
      std::string bytes;
      EXPECT_TRUE(readWholeFile(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + name, bytes)) << name;
      std::vector<std::string>& lines = files[name];
      for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
      }
    }
  }
  return files;
}

TEST(ShippedRhymeListCoverage, EveryLineIsOneRhymeAndCommonWordsFindTheirRhymes) {
  std::string text;
  if (!readWholeFile(dictionaryPath(), text))
    GTEST_SKIP() << "no pronunciation dictionary at " << dictionaryPath()
                 << " (npm cmu-pronouncing-dictionary@3.0.0; set LYRAFORM_RHYME_DICTIONARY)";
  Pronunciations dictionary = parseDictionary(text);

  WordSources sources;
  const char* const kWordLists[] = {"/usr/share/dict/american-english-small", "/usr/share/dict/american-english",
                                    "/usr/share/dict/american-english-large"};
  for (int rank = 0; rank < 3; ++rank) {
    if (!readWholeFile(kWordLists[rank], text))
      GTEST_SKIP() << "no word list " << kWordLists[rank] << " (wamerican-small, wamerican, wamerican-large)";
    addWordList(sources.ranks, text, rank);
  }

  CoverageFigures figures = measureCoverage(shippedFiles(), dictionary, sources);
  std::cout << describeCoverage(figures);
  EXPECT_EQ(figures.rhymingLines, figures.wordLines) << "precision below 100 %";
  EXPECT_GE(figures.coverage(1), 97.0);
  EXPECT_GE(figures.coverage(2), 92.0);
  EXPECT_GE(figures.coverage(3), 92.0);
  EXPECT_GE(figures.overallCoverage(), 94.0);

  // Common words beside a partner of the commonest list, by every reading:
  // no less than the lists held before they were ordered by use.
  CoverageFigures partners = measurePartnerCoverage(shippedFiles(), dictionary, sources);
  EXPECT_GE(partners.coverage(1), 97.1);
  EXPECT_GE(partners.coverage(2), 92.0);
  EXPECT_GE(partners.coverage(3), 84.9);
}

}  // namespace
}  // namespace lyra::rhymelists
