#pragma once
// Builds the program's rhyme-list files (A.1 .. UR.3) from a pronunciation
// dictionary with stress marks and from word lists ranked by commonness.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "metre/RhymeKey.h"

namespace lyra::rhymelists {

// Word -> every pronunciation of it, each a list of phones such as
// {"T", "EY1", "B", "AH0", "L"}. Words are in lower case, as the
// dictionary has them.
using Pronunciations = std::map<std::string, std::vector<std::vector<std::string>>>;

// Word -> commonness rank: 0 for the commonest list, 1 for the next, ...
// These lists say which words may stand in the rhyme lists at all. Words
// keep their spelling: "moon", and names as the lists capitalise them,
// "June".
using CommonnessRanks = std::map<std::string, int>;

// Word -> commonness level of a finer-graded general word list: a low
// level for the commonest words (10, 20, 35, ... 95). It orders the allowed
// words; a word it lacks counts as rarer than every level.
using CommonnessLevels = std::map<std::string, int>;
constexpr int kUnlistedLevel = 100;

// Everything the generator knows about words besides their sounds.
struct WordSources {
  CommonnessRanks ranks;
  CommonnessLevels levels;
  // Entries of abbreviation lists (sec, approx, Sept): left out unless the
  // commonest list carries them as words of their own.
  std::set<std::string> abbreviations;
  // Word, as spelled there -> how often it was heard in a large corpus of
  // spoken English (a name is counted by its capitalised spelling, Sri as
  // in Sri Lanka apart from the word sri); commoner words come first in every line and win the
  // room the finder's limits leave. A word it lacks falls back on its
  // level. Empty when no counts were given.
  std::map<std::string, long> counts;
  // The reviewed list of rude words (lower case): never listed.
  std::set<std::string> rudeWords;
};

// Adds the counts of the corpus as the npm package ships them (a JSON
// array of {"word": ..., "count": ...}).
void addFrequencyList(std::map<std::string, long>& counts, const std::string& json);

// Adds the words of the reviewed rude-word list: one a line, lines
// starting with # are comments.
void addRudeWordList(std::set<std::string>& rudeWords, const std::string& text);

// How often the corpus heard a word spelled so (a word of the two
// commoner lists in lower case that the corpus lists only capitalised,
// brown as Brown, by that spelling); 0 when never.
long countOf(const std::string& word, const WordSources& sources);

// Reads a whole file as it is; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& text);

// Reads the dictionary as the npm package ships it: one entry a line,
// `"word": "PH ON ES",` with further pronunciations written "word(2)".
Pronunciations parseDictionary(const std::string& text);

// Adds the words of one word list (one a line) at the given rank. Only
// words in lower case (moon) and names with one capital (June) are taken:
// no acronyms (TV), possessives or accented spellings. A word already
// ranked keeps its commoner rank.
void addWordList(CommonnessRanks& ranks, const std::string& text, int rank);

// Adds the words of one level list (one a line), with the same filter; a
// word found at several levels keeps the lowest, whatever the order of the
// calls.
void addLevelList(CommonnessLevels& levels, const std::string& text, int level);

// Adds every entry of an abbreviation list (one a line).
void addAbbreviationList(std::set<std::string>& abbreviations, const std::string& text);

// The rhyme of one pronunciation, from the vowel that carries it to the
// end of the word (the program's own rule). Two pronunciations rhyme
// perfectly when their classes have the same type and key.
using RhymeClass = metre::RhymeClass;

// The rhyme classes of one pronunciation that the lists can hold: those
// of the program's rule (the one that starts at the last primary-stressed
// vowel, and the single rhyme of a final syllable of secondary stress)
// that reach back no further than three syllables. `word` says what the
// phones do not: a one-syllable word usually read without stress (in)
// rhymes as if it were stressed, and a compound (seasick) keeps the secondary stress of its
// second part.
std::vector<RhymeClass> rhymeClassesOf(const std::vector<std::string>& phones,
                                       const metre::WordOfReading& word = {});

// Whether a pronunciation only spells out the word's letters (id as
// "AY D IY", the letters I and D).
bool spellsLetters(const std::string& word, const std::vector<std::string>& phones);

// Whether a word is a Roman numeral (vi, xi, lxi).
bool isRomanNumeral(const std::string& word);

// Whether a word of the allowed lists may stand in the rhyme lists at all:
// not a single letter, not a rare two-letter word, not a Roman numeral or
// abbreviation, not a slur, not on the rude-word list. Where counts were
// given, junk is left out by these rules as well: a word the counts never
// saw that only the rarest word list holds (eyer, kroon), a name the
// counts never saw (brands such as the big stores' names), and the
// endings that the corpus splits off contractions (re, ll, ve: you're is
// counted as you and re).
bool isListableWord(const std::string& word, const WordSources& sources);

// isListableWord but for the rude-word list: the words F7 may show when
// the writer asks for rude words too.
bool isOfferableWord(const std::string& word, const WordSources& sources);

// What the rhyme rule must know of a word besides its phones: whether its
// usual reading is one syllable without stress (in), and whether it is
// two dictionary words of three letters or more joined, heard as they are
// (seasick: sea + sick; not puffin).
metre::WordOfReading wordOfReadings(const std::string& word, const Pronunciations& dictionary);

// One pronunciation under which a word is listed.
struct Reading {
  std::vector<std::string> phones;
  // A later pronunciation of the dictionary, which lists the usual one
  // first.
  bool alternate = false;
};

// The pronunciations under which a word is listed. Spelled-out letters are
// never listed. A name is heard as the dictionary's first pronunciation;
// where the lists also carry the word in lower case (nice and Nice), a
// later reading with another stressed vowel is the name's (N IY S is the
// town) and the lower-case word keeps the rest.
std::vector<Reading> readingsOf(const std::string& word, const Pronunciations& dictionary,
                                const CommonnessRanks& ranks);

// What one rhyme of a word contributes to the rhyme lists.
struct RhymeEntry {
  int rhymeType = 0;            // 1 single, 2 double, 3 triple
  std::string rhymeKey;         // the rhyme class's key
  std::string groupLetters;     // upper-case consonant letters, maybe empty
  std::set<std::string> sounds; // vowel-sound codes whose files list it
};

// Classifies one pronunciation: an entry for each of its rhyme classes
// whose group letters are few enough to show in the group list.
std::vector<RhymeEntry> analysePronunciation(const std::string& word,
                                             const std::vector<std::string>& phones,
                                             const metre::WordOfReading& how = {});

// Limits of the finder that reads the files.
struct ListLimits {
  int maxLines = 1000;
  int maxHeaders = 100;
  int maxGroupLines = 21;
  int maxLineWidth = 78;
};

// File name ("AH.1") -> its lines without line ends, for all 45 files.
// Each word line holds words of one rhyme class, commonest first; a class
// too long for one line goes on over the next lines of its group. Where a
// file cannot hold every group and line, those that cover the most common
// words stay.
std::map<std::string, std::vector<std::string>> buildRhymeLists(
    const Pronunciations& dictionary, const WordSources& sources, const ListLimits& limits = {});

// The 15 vowel-sound codes in the order of the vowel screen.
const std::vector<std::string>& vowelSoundCodes();

}  // namespace lyra::rhymelists
