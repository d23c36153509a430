#pragma once
// Builds the program's rhyme-list files (A.1 .. UR.3) from a pronunciation
// dictionary with stress marks and from word lists ranked by commonness.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lyra::rhymelists {

// Word -> every pronunciation of it, each a list of phones such as
// {"T", "EY1", "B", "AH0", "L"}.
using Pronunciations = std::map<std::string, std::vector<std::vector<std::string>>>;

// Word -> commonness rank: 0 for the commonest list, 1 for the next, ...
// These lists say which words may stand in the rhyme lists at all.
using CommonnessRanks = std::map<std::string, int>;

// Word -> commonness level of a finer-graded general word list: a low
// level for the commonest words (10, 20, 35, ... 95). It orders the allowed
// words; a word it lacks counts as rarer than every level.
using CommonnessLevels = std::map<std::string, int>;
constexpr int kUnlistedLevel = 100;

// Reads the dictionary as the npm package ships it: one entry a line,
// `"word": "PH ON ES",` with further pronunciations written "word(2)".
Pronunciations parseDictionary(const std::string& text);

// Adds the words of one word list (one a line) at the given rank. Only
// entries made of the letters a..z are taken (no proper names, no
// possessives); a word already ranked keeps its commoner rank.
void addWordList(CommonnessRanks& ranks, const std::string& text, int rank);

// Adds the words of one level list (one a line), with the same filter; a
// word found at several levels keeps the lowest, whatever the order of the
// calls.
void addLevelList(CommonnessLevels& levels, const std::string& text, int level);

// What one pronunciation of a word contributes to the rhyme lists.
struct RhymeEntry {
  int rhymeType = 0;            // 1 single, 2 double, 3 triple
  std::string rhymeKey;         // the sounds from the stressed vowel on
  std::string groupLetters;     // upper-case consonant letters, maybe empty
  std::set<std::string> sounds; // vowel-sound codes whose files list it
};

// Classifies one pronunciation; nothing when the word has no primary
// stress, its stressed vowel lies further back than the third syllable from
// the end, or its group letters are too many to show in the group list.
std::optional<RhymeEntry> analysePronunciation(const std::string& word,
                                               const std::vector<std::string>& phones);

// Limits of the finder that reads the files.
struct ListLimits {
  int maxLines = 1000;
  int maxHeaders = 100;
  int maxGroupLines = 21;
  int maxLineWidth = 78;
};

// File name ("AH.1") -> its lines without line ends, for all 45 files.
// Words are ordered by level first, then by rank and the guesses that
// split a rank (plain forms before inflected ones, ...).
std::map<std::string, std::vector<std::string>> buildRhymeLists(
    const Pronunciations& dictionary, const CommonnessRanks& ranks,
    const CommonnessLevels& levels, const ListLimits& limits = {});

// The 15 vowel-sound codes in the order of the vowel screen.
const std::vector<std::string>& vowelSoundCodes();

}  // namespace lyra::rhymelists
