// Which words of the allowed lists stand in the rhyme lists, and under
// which of their pronunciations.

#include <algorithm>
#include <cctype>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

// Words whose only sense is an ethnic or sexual slur stay out of the lists
// (words with another common sense, such as chink or coon, stay in).
bool isSlur(const std::string& word) {
  static const std::set<std::string> kSlurs = {
      "faggot", "faggots", "gook",      "gooks",      "honkies",  "honky",    "kike",
      "kikes",  "kraut",   "krauts",    "nigga",      "niggas",   "nigger",   "niggers",
      "raghead", "ragheads", "spic",    "spics",      "towelhead", "towelheads", "wetback",
      "wetbacks", "wop",   "wops"};
  return kSlurs.count(word) > 0;
}

// The stressed vowel of a pronunciation's main rhyme, as its class writes
// it; empty when it has none. The vowels of cot and caught, which many
// say alike (law as L AO or L AA), count as one: a word's readings that
// differ only so are both its own.
std::string mainRhymeVowel(const std::vector<std::string>& phones) {
  auto classes = rhymeClassesOf(phones);
  if (classes.empty()) return {};
  const std::string& key = classes.front().key;
  std::string vowel = key.substr(0, key.find(' '));
  return vowel == "AO" ? "AA" : vowel;
}

// Month and weekday abbreviations that the word lists carry as names.
bool isCalendarAbbreviation(const std::string& word) {
  static const std::set<std::string> kShort = {"Jan", "Feb", "Mar",  "Apr",  "Jun",  "Jul",   "Aug",
                                               "Sep", "Sept", "Oct", "Nov",  "Dec",  "Mon",   "Tue",
                                               "Tues", "Wed", "Thu", "Thur", "Thurs", "Fri", "Sat", "Sun"};
  return kShort.count(word) > 0;
}

}  // namespace

bool spellsLetters(const std::string& word, const std::vector<std::string>& phones) {
  static const std::map<char, std::vector<std::vector<std::string>>> kNames = {
      {'a', {{"EY"}}},        {'b', {{"B", "IY"}}},     {'c', {{"S", "IY"}}},
      {'d', {{"D", "IY"}}},   {'e', {{"IY"}}},          {'f', {{"EH", "F"}}},
      {'g', {{"JH", "IY"}}},  {'h', {{"EY", "CH"}}},    {'i', {{"AY"}}},
      {'j', {{"JH", "EY"}}},  {'k', {{"K", "EY"}}},     {'l', {{"EH", "L"}}},
      {'m', {{"EH", "M"}}},   {'n', {{"EH", "N"}}},     {'o', {{"OW"}}},
      {'p', {{"P", "IY"}}},   {'q', {{"K", "Y", "UW"}}}, {'r', {{"AA", "R"}}},
      {'s', {{"EH", "S"}}},   {'t', {{"T", "IY"}}},     {'u', {{"Y", "UW"}}},
      {'v', {{"V", "IY"}}},   {'w', {{"D", "AH", "B", "AH", "L", "Y", "UW"}, {"D", "AH", "B", "AH", "Y", "UW"}}},
      {'x', {{"EH", "K", "S"}}}, {'y', {{"W", "AY"}}}, {'z', {{"Z", "IY"}, {"Z", "EH", "D"}}}};
  std::string letters = lowerCase(word);
  std::vector<std::string> sounds;
  for (const std::string& phone : phones) sounds.push_back(stripStress(phone));
  // reachable[j]: the letters so far can be spelled by the first j sounds.
  std::vector<bool> reachable(sounds.size() + 1, false);
  reachable[0] = true;
  for (char letter : letters) {
    auto names = kNames.find(letter);
    if (names == kNames.end()) return false;
    std::vector<bool> next(sounds.size() + 1, false);
    for (size_t j = 0; j <= sounds.size(); ++j) {
      if (!reachable[j]) continue;
      for (const auto& name : names->second)
        if (j + name.size() <= sounds.size() && std::equal(name.begin(), name.end(), sounds.begin() + j))
          next[j + name.size()] = true;
    }
    reachable = std::move(next);
  }
  return !letters.empty() && reachable[sounds.size()];
}

bool isRomanNumeral(const std::string& word) {
  static const std::pair<int, const char*> kDigits[] = {{100, "c"}, {90, "xc"}, {50, "l"}, {40, "xl"},
                                                        {10, "x"},  {9, "ix"},  {5, "v"},  {4, "iv"},
                                                        {1, "i"}};
  if (word.empty() || word.find_first_not_of("ivxlc") != std::string::npos) return false;
  // Read it as a numeral, then write that number again: only the usual
  // spelling of a number comes back unchanged.
  int value = 0;
  std::string rest = word;
  for (const auto& [worth, digits] : kDigits) {
    std::string d = digits;
    while (rest.compare(0, d.size(), d) == 0) {
      value += worth;
      rest.erase(0, d.size());
    }
  }
  if (!rest.empty() || value == 0) return false;
  std::string written;
  for (const auto& [worth, digits] : kDigits)
    for (; value >= worth; value -= worth) written += digits;
  return written == word;
}

bool isOfferableWord(const std::string& word, const WordSources& sources) {
  auto ranked = sources.ranks.find(word);
  if (ranked == sources.ranks.end()) return false;
  int rank = ranked->second;
  std::string lower = lowerCase(word);
  // Single letters are read as letter names (a as "ay", m as "em"); very
  // short entries of the rarer lists are mostly abbreviations (dk, ne),
  // and a word needs a vowel letter.
  if (word.size() == 1) return false;
  if (word.size() == 2 && rank > 0) return false;
  if (lower.find_first_of("aeiouy") == std::string::npos) return false;
  if (isSlur(lower) || isRomanNumeral(lower) || isCalendarAbbreviation(word)) return false;
  if (rank > 0 && sources.abbreviations.count(word) > 0) return false;
  if (lower == "re" || lower == "ll" || lower == "ve") return false;
  if (!sources.counts.empty() && countOf(word, sources) == 0) {
    const bool name = word[0] != lower[0];
    if (name || rank == 2) return false;
  }
  return true;
}

bool isListableWord(const std::string& word, const WordSources& sources) {
  return isOfferableWord(word, sources) && sources.rudeWords.count(lowerCase(word)) == 0;
}

std::vector<Reading> readingsOf(const std::string& word, const Pronunciations& dictionary,
                                const CommonnessRanks& ranks) {
  std::string lower = lowerCase(word);
  auto found = dictionary.find(lower);
  if (found == dictionary.end()) return {};
  std::vector<const std::vector<std::string>*> spoken;
  for (const auto& phones : found->second)
    if (!spellsLetters(lower, phones)) spoken.push_back(&phones);
  if (spoken.empty()) return {};

  bool name = word[0] != lower[0];
  std::string twin = name ? lower : std::string(1, static_cast<char>(std::toupper(lower[0]))) + lower.substr(1);
  bool twinListed = ranks.count(twin) > 0;
  std::string usualVowel = mainRhymeVowel(*spoken.front());

  std::vector<Reading> readings;
  for (size_t p = 0; p < spoken.size(); ++p) {
    bool usual = p == 0 || mainRhymeVowel(*spoken[p]) == usualVowel;
    bool keep = name ? (twinListed ? !usual : p == 0) : (!twinListed || usual);
    if (keep) readings.push_back({*spoken[p], !name && p > 0});
  }
  return readings;
}

}  // namespace lyra::rhymelists
