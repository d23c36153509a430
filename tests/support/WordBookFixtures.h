#pragma once
// Small spelling dictionaries and thesauri written by a test, in the
// formats the libraries read.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lyra::test {

// LANGUAGE.aff and LANGUAGE.dic in `dir`; the word file gets its count line.
void writeDictionary(const std::filesystem::path& dir, const std::string& language, const std::string& affix,
                     const std::vector<std::string>& words);

// A few words with plural -s and superlative -est (flags S and T).
extern const char* const kFixtureAffix;
// the, bright/T, star/S, night/S, light/S, shine, sky
std::vector<std::string> fixtureWords();

struct ThesaurusEntry {
  std::string word;
  // Each meaning: its part of speech, then its synonyms.
  std::vector<std::vector<std::string>> meanings;
};
// th_LANGUAGE_v2.idx and .dat in `dir`, the entries sorted as the index must be.
void writeThesaurus(const std::filesystem::path& dir, const std::string& language,
                    std::vector<ThesaurusEntry> entries);
// bright: (adj) brilliant, vivid, luminous (similar term), dull (antonym);
// (adj) smart, clever. light: (noun) glow, radiance.
std::vector<ThesaurusEntry> fixtureThesaurus();

}  // namespace lyra::test
