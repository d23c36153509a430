#include "RhymeListBuilder.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <tuple>

namespace lyra::rhymelists {
namespace {

// The entries of a word list (one a line) made of the letters a..z only:
// no proper names, no possessives, no accented spellings.
std::vector<std::string> plainWordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (std::getline(in, word)) {
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (word.empty()) continue;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
    words.push_back(word);
  }
  return words;
}

bool isVowelPhone(const std::string& phone) {
  static const std::set<std::string> kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
  return kVowels.count(phone) > 0;
}

// Letters a writer types for a consonant sound.
std::string consonantLetters(const std::string& phone) {
  static const std::map<std::string, std::string> kLetters = {
      {"B", "B"},  {"CH", "CH"}, {"D", "D"},  {"DH", "TH"}, {"F", "F"},  {"G", "G"},
      {"HH", "H"}, {"JH", "J"},  {"K", "K"},  {"L", "L"},   {"M", "M"},  {"N", "N"},
      {"NG", "NG"}, {"P", "P"},  {"R", "R"},  {"S", "S"},   {"SH", "SH"}, {"T", "T"},
      {"TH", "TH"}, {"V", "V"},  {"W", "W"},  {"Y", "Y"},   {"Z", "Z"},  {"ZH", "ZH"}};
  auto it = kLetters.find(phone);
  return it == kLetters.end() ? std::string() : it->second;
}

// The letters of the group: the consonants after the stressed vowel as they
// are usually spelled. The r of an unstressed ER counts (neighbor is -BR
// like table is -BL); NG before K is the n of "think" (-NK), and the G
// after NG is not typed again (finger, like singer, is -NGR).
std::string groupLettersOf(const std::vector<std::string>& tail) {
  std::string letters;
  for (size_t i = 0; i < tail.size(); ++i) {
    const std::string& phone = tail[i];
    std::string add;
    if (phone == "ER") {
      add = "R";
    } else if (isVowelPhone(phone)) {
      continue;
    } else if (phone == "NG" && i + 1 < tail.size() && tail[i + 1] == "K") {
      add = "N";
    } else if (phone == "G" && i > 0 && tail[i - 1] == "NG") {
      continue;
    } else {
      add = consonantLetters(phone);
    }
    if (add == "R" && !letters.empty() && letters.back() == 'R') continue;  // terror: -R
    letters += add;
  }
  return letters;
}

bool isVowelLetter(const std::string& word, size_t i) {
  char c = word[i];
  if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') return true;
  return c == 'y' && i > 0;  // y opens a word as a consonant (yacht)
}

// The run of vowel letters that spells the vowel with `vowelsBefore` vowel
// sounds ahead of it, counted from the front of the word (the front is
// where silent letters are rare); empty when the count runs past the end.
std::string spelledVowel(const std::string& word, int vowelsBefore) {
  int group = -1;
  std::string run;
  for (size_t i = 0; i < word.size(); ++i) {
    if (isVowelLetter(word, i)) {
      if (i == 0 || !isVowelLetter(word, i - 1)) {
        ++group;
        run.clear();
      }
      run += word[i];
    } else if (group == vowelsBefore) {
      return run;
    }
  }
  return group == vowelsBefore ? run : std::string();
}

// Whether the stressed vowel is spelled with the letter; when the vowel
// cannot be lined up with its letters, whether the word has the letter at
// all and lacks the other one.
bool spelledWith(const std::string& word, int vowelsBefore, char letter, char other) {
  std::string run = spelledVowel(word, vowelsBefore);
  if (run.find(letter) != std::string::npos) return true;
  if (run.find(other) != std::string::npos) return false;
  bool has = word.find(letter) != std::string::npos;
  bool hasOther = word.find(other) != std::string::npos;
  return has && (!hasOther || run.empty());
}

// The phones without stress marks, with the vowels that the dictionary
// writes either way in related words (jeer IH, jeers IY) made one.
std::vector<std::string> looseSounds(const std::vector<std::string>& phones) {
  static const std::map<std::string, std::string> kSame = {{"IH", "IY"}, {"UH", "UW"}, {"AO", "AA"}};
  std::vector<std::string> out;
  for (std::string p : phones) {
    if (!p.empty() && std::isdigit(static_cast<unsigned char>(p.back()))) p.pop_back();
    auto same = kSame.find(p);
    out.push_back(same == kSame.end() ? p : same->second);
  }
  return out;
}

// Whether `word` is `stem` with an ending: the stem is a known word and it
// is also heard at the front of the word (played: play; bother is not both).
bool soundsLikeStem(const std::string& word, const std::string& stem, bool yToI,
                    const Pronunciations& dictionary, const CommonnessRanks& ranks) {
  if (stem.size() < 3 || ranks.count(stem) == 0) return false;
  auto wordFound = dictionary.find(word);
  auto stemFound = dictionary.find(stem);
  if (wordFound == dictionary.end() || stemFound == dictionary.end()) return false;
  for (const auto& stemPhones : stemFound->second) {
    std::vector<std::string> front = looseSounds(stemPhones);
    if (yToI && !front.empty() && front.back() == "IY") front.pop_back();  // happy: happily
    for (const auto& wordPhones : wordFound->second) {
      std::vector<std::string> whole = looseSounds(wordPhones);
      if (front.size() < whole.size() && std::equal(front.begin(), front.end(), whole.begin()))
        return true;
    }
  }
  return false;
}

// Words of the same level and band are split by guesses: an inflected or
// derived form (cats, played, singing, softly) is taken as less common than
// a word that stands on its own, and a shorter word as commoner than a
// longer one.
bool isDerivedForm(const std::string& word, const Pronunciations& dictionary,
                   const CommonnessRanks& ranks) {
  auto endsWith = [&word](const std::string& end) {
    return word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
  };
  auto stemOf = [&word](const std::string& end) { return word.substr(0, word.size() - end.size()); };
  static const std::string kYEndings[] = {"ies", "ied", "ier", "iest", "ily", "iness"};
  for (const std::string& end : kYEndings)
    if (endsWith(end) && soundsLikeStem(word, stemOf(end) + "y", true, dictionary, ranks)) return true;
  static const std::string kEndings[] = {"s", "es", "ed", "ing", "er", "ers", "est", "ly", "ness", "ings"};
  for (const std::string& end : kEndings) {
    if (!endsWith(end)) continue;
    std::string stem = stemOf(end);
    if (soundsLikeStem(word, stem, false, dictionary, ranks)) return true;
    if (end[0] == 'e' || end[0] == 'i') {
      if (soundsLikeStem(word, stem + "e", false, dictionary, ranks)) return true;  // bared, baring
      size_t n = stem.size();
      if (n >= 2 && stem[n - 1] == stem[n - 2] &&
          soundsLikeStem(word, stem.substr(0, n - 1), false, dictionary, ranks))
        return true;  // stopped
    }
  }
  return false;
}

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

// Words that stay in the lists but make a poor face for a whole group when
// they stand in its header.
bool isUnfitExample(const std::string& word) {
  static const std::set<std::string> kUnfit = {"rape",  "rapes", "raped",  "rapist", "sex",
                                               "sexes", "sexy",  "sexual", "porn",   "porno"};
  return kUnfit.count(word) > 0;
}

// A word that many others of the lists begin with, in letters and in the
// sound of this pronunciation (book: books, bookcase, booklet, bookshelf,
// ...), is taken as commoner than one of the same band that few begin with
// (eke: eked, ekes). Words that only share letters (chic, chicken) are not
// counted, nor the kin of another pronunciation (wind as in winding is not
// helped by window).
int familySize(const std::string& word, const std::vector<std::string>& phones,
               const Pronunciations& dictionary, const CommonnessRanks& ranks) {
  const std::vector<std::string> front = looseSounds(phones);
  int count = 0;
  for (auto it = ranks.upper_bound(word);
       it != ranks.end() && it->first.compare(0, word.size(), word) == 0; ++it) {
    auto other = dictionary.find(it->first);
    if (other == dictionary.end()) continue;
    bool related = false;
    for (const auto& otherPhones : other->second) {
      std::vector<std::string> whole = looseSounds(otherPhones);
      related = related || (front.size() <= whole.size() && std::equal(front.begin(), front.end(), whole.begin()));
    }
    count += related;
  }
  return count;
}

// What a word of a level is worth when rhymes and groups compete for room:
// each level down the list halves it, so one common word outweighs a few
// rare ones, and a word of no level is worth least.
int levelWeight(int level) {
  static const std::vector<std::pair<int, int>> kWeights = {
      {10, 1024}, {20, 512}, {35, 256}, {40, 128}, {50, 64},
      {55, 32},   {60, 16},  {70, 8},   {80, 4},   {95, 2}};
  for (const auto& [upTo, weight] : kWeights)
    if (level <= upTo) return weight;
  return 1;
}

struct RankedWord {
  std::string word;
  int level;        // of the finer-graded list; kUnlistedLevel when absent
  // Heard in this rhyme only by a later pronunciation of the dictionary,
  // which lists the usual one first (nice as the town, in E, after peace).
  bool alternate;
  int rank;         // band of the allowed-word lists
  bool derived;
  int family;       // words of the lists that begin with this one
  // The band still counts, less than the level: it is all there is for a
  // word of no level. A derived form counts as one level rarer: the level
  // lists give an inflection the level of its stem (gain, gained) though it
  // is met less.
  int weight() const {
    static const int kBandFactors[] = {4, 2, 1};
    int w = levelWeight(level) * kBandFactors[std::min(rank, 2)];
    return derived ? w / 2 : w;
  }
  bool operator<(const RankedWord& o) const {
    return std::make_tuple(level, alternate, rank, derived, word.size(), -family, word) <
           std::make_tuple(o.level, o.alternate, o.rank, o.derived, o.word.size(), -o.family, o.word);
  }
};

struct WordLine {
  std::string text;
  int value = 0;
  std::vector<RankedWord> words;
};

struct Group {
  std::string letters;
  std::vector<WordLine> lines;
  long value() const {
    long sum = 0;
    for (const auto& l : lines) sum += l.value;
    return sum;
  }
};

// How well a word stands for its group in the header: words of two letters
// and words heard in the group only by a later pronunciation (nice, in E as
// the town) are passed over when another word will do.
int exampleFitness(const RankedWord& w) {
  return (isUnfitExample(w.word) ? 0 : 4) + (w.word.size() > 2 ? 2 : 0) + (w.alternate ? 0 : 1);
}

// The commonest fit word of the whole group, not only of its first line:
// the first rhyme is the one with the most worth in all, which can be many
// rarer words. Of words equally common by level, the one of the earliest
// line wins, so the example is one the writer sees near the header.
std::string headerExample(const Group& group) {
  const RankedWord* best = nullptr;
  auto key = [](const RankedWord& w) { return std::make_pair(-exampleFitness(w), w.level); };
  for (const auto& line : group.lines)
    for (const auto& w : line.words)
      if (!best || key(w) < key(*best)) best = &w;
  return best ? best->word : std::string();
}

}  // namespace

const std::vector<std::string>& vowelSoundCodes() {
  static const std::vector<std::string> kCodes = {"A",  "AH", "AT", "E",  "EH", "I",  "IT", "O",
                                                  "OB", "OO", "OY", "OW", "U",  "UP", "UR"};
  return kCodes;
}

Pronunciations parseDictionary(const std::string& text) {
  Pronunciations result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // "word": "PH ON ES",
    size_t q1 = line.find('"');
    if (q1 == std::string::npos) continue;
    size_t q2 = line.find('"', q1 + 1);
    if (q2 == std::string::npos) continue;
    size_t q3 = line.find('"', q2 + 1);
    if (q3 == std::string::npos) continue;
    size_t q4 = line.find('"', q3 + 1);
    if (q4 == std::string::npos) continue;
    std::string word = line.substr(q1 + 1, q2 - q1 - 1);
    size_t paren = word.find('(');
    if (paren != std::string::npos) word.erase(paren);
    std::istringstream phonesIn(line.substr(q3 + 1, q4 - q3 - 1));
    std::vector<std::string> phones;
    std::string phone;
    while (phonesIn >> phone) phones.push_back(phone);
    if (!word.empty() && !phones.empty()) result[word].push_back(std::move(phones));
  }
  return result;
}

void addWordList(CommonnessRanks& ranks, const std::string& text, int rank) {
  for (const std::string& word : plainWordsOf(text)) ranks.emplace(word, rank);  // keeps an earlier, commoner rank
}

void addLevelList(CommonnessLevels& levels, const std::string& text, int level) {
  for (const std::string& word : plainWordsOf(text)) {
    auto [it, added] = levels.emplace(word, level);
    if (!added) it->second = std::min(it->second, level);
  }
}

std::optional<RhymeEntry> analysePronunciation(const std::string& word,
                                               const std::vector<std::string>& phones) {
  std::vector<std::string> base;
  int stressed = -1;
  int vowelsBefore = 0;
  int vowelCount = 0;
  for (const std::string& phone : phones) {
    std::string b = phone;
    char stress = 0;
    if (!b.empty() && std::isdigit(static_cast<unsigned char>(b.back()))) {
      stress = b.back();
      b.pop_back();
    }
    if (isVowelPhone(b)) {
      if (stress == '1') {
        stressed = static_cast<int>(base.size());
        vowelsBefore = vowelCount;
      }
      ++vowelCount;
    }
    base.push_back(b);
  }
  if (stressed < 0) return std::nullopt;

  std::vector<std::string> tail(base.begin() + stressed + 1, base.end());
  int vowelsAfter = static_cast<int>(std::count_if(tail.begin(), tail.end(), isVowelPhone));
  if (vowelsAfter > 2) return std::nullopt;

  RhymeEntry entry;
  entry.rhymeType = vowelsAfter + 1;
  entry.groupLetters = groupLettersOf(tail);
  if (entry.groupLetters.size() > 4) return std::nullopt;  // a label holds at most 4 letters

  // Which file a writer opens for the stressed vowel. The plain mapping:
  // EY A (day), AA AH (father) or OB (bother) by its spelling, AE AT (cat),
  // IY E (see), EH EH (bed), AY I (time), IH IT (sit), OW O (go), AO OB
  // (law, long), UW OO (moon), OY OY (boy), AW OW (now), UH U (put),
  // AH UP (up, love), ER UR (bird). Before an r the dictionary's vowels are
  // not what a writer hears, and these change:
  // - AO or OW before r (more, door, for, story, morning) goes to O: the
  //   vowel of "more" is heard as the o of go, not the short o of job, and
  //   the dictionary writes it AO where "go" has OW, so both are one sound.
  // - IH or IY before r is one sound, written IH in near but IY in here (or
  //   here and near would not rhyme). Where the r ends the word or a
  //   consonant follows (near, here, fears, beard) it is the "ear" vowel,
  //   heard with see: E. Before r and a vowel the dictionary has IH for
  //   both weary and mirror; it goes by spelling like AA: E when spelled
  //   with an e (weary, cheery, hero), IT when spelled with an i or y
  //   (mirror, spirit, lyric).
  // - UH or UW before r (poor, tour, sure, cure) is one sound written two
  //   ways in the dictionary (poor UW, tour UH); it goes to both U and OO,
  //   since some writers hear the u of put and others the oo of moon.
  // - EH before r (care, fair, there, very, fairy) stays in EH and also goes
  //   to A when spelled with an a (care, bear, fairy): a writer looking for
  //   care thinks of the a of day, one looking for there of the e of bed.
  const std::string& vowel = base[stressed];
  bool beforeR = !tail.empty() && tail[0] == "R";
  bool rEndsSyllable = beforeR && (tail.size() == 1 || !isVowelPhone(tail[1]));
  std::string keyVowel = vowel;
  if (vowel == "AA") {
    if (spelledWith(word, vowelsBefore, 'a', 'o')) entry.sounds.insert("AH");
    if (spelledWith(word, vowelsBefore, 'o', 'a')) entry.sounds.insert("OB");
    if (entry.sounds.empty()) entry.sounds.insert("AH");
  } else if ((vowel == "AO" || vowel == "OW") && beforeR) {
    keyVowel = "AO";
    entry.sounds.insert("O");
  } else if ((vowel == "IH" || vowel == "IY") && beforeR) {
    keyVowel = "IY";
    std::string run = spelledVowel(word, vowelsBefore);
    bool withE = run.find('e') != std::string::npos;
    bool withI = run.find_first_of("iy") != std::string::npos;
    if (rEndsSyllable || withE || (!withI && vowel == "IY")) entry.sounds.insert("E");
    if (!rEndsSyllable && (withI || (!withE && vowel == "IH"))) entry.sounds.insert("IT");
  } else if ((vowel == "UH" || vowel == "UW") && beforeR) {
    keyVowel = "UH";
    entry.sounds.insert("U");
    entry.sounds.insert("OO");
  } else if (vowel == "EH") {
    entry.sounds.insert("EH");
    if (beforeR && spelledWith(word, vowelsBefore, 'a', '\0')) entry.sounds.insert("A");
  } else {
    static const std::map<std::string, std::string> kPlain = {
        {"EY", "A"}, {"AE", "AT"}, {"IY", "E"}, {"AY", "I"}, {"IH", "IT"},
        {"OW", "O"}, {"AO", "OB"}, {"UW", "OO"}, {"OY", "OY"}, {"AW", "OW"},
        {"UH", "U"}, {"AH", "UP"}, {"ER", "UR"}};
    entry.sounds.insert(kPlain.at(vowel));
  }

  entry.rhymeKey = keyVowel;
  for (const std::string& phone : tail) entry.rhymeKey += " " + phone;
  return entry;
}

std::map<std::string, std::vector<std::string>> buildRhymeLists(const Pronunciations& dictionary,
                                                                 const CommonnessRanks& ranks,
                                                                 const CommonnessLevels& levels,
                                                                 const ListLimits& limits) {
  // A rhyme (type and sounds) with its words and every file its words go
  // to: a rhyme whose words spell the vowel two ways (father, bother) is
  // listed in both files, with all its words.
  struct Rhyme {
    std::string letters;
    std::set<std::string> sounds;
    std::set<RankedWord> words;
  };
  std::map<std::pair<int, std::string>, Rhyme> rhymes;
  for (const auto& [word, rank] : ranks) {
    // Single letters are read as letter names (a as "ay", m as "em"); very
    // short entries of the rarer lists are mostly abbreviations (dk, ne),
    // and a word needs a vowel letter.
    if (word.size() == 1) continue;
    if (word.size() == 2 && rank > 0) continue;
    if (word.find_first_of("aeiouy") == std::string::npos) continue;
    if (isSlur(word)) continue;
    auto found = dictionary.find(word);
    if (found == dictionary.end()) continue;
    bool derived = isDerivedForm(word, dictionary, ranks);
    auto listed = levels.find(word);
    int level = listed == levels.end() ? kUnlistedLevel : listed->second;
    std::set<std::pair<int, std::string>> rhymesOfWord;
    for (size_t p = 0; p < found->second.size(); ++p) {
      auto entry = analysePronunciation(word, found->second[p]);
      if (!entry) continue;
      // Pronunciations that differ only before the stressed vowel give the
      // same rhyme; the word goes in once, as its first such pronunciation.
      std::pair<int, std::string> typeAndKey{entry->rhymeType, entry->rhymeKey};
      if (!rhymesOfWord.insert(typeAndKey).second) continue;
      Rhyme& rhyme = rhymes[typeAndKey];
      rhyme.letters = entry->groupLetters;
      rhyme.sounds.insert(entry->sounds.begin(), entry->sounds.end());
      int family = familySize(word, found->second[p], dictionary, ranks);
      rhyme.words.insert({word, level, p > 0, rank, derived, family});
    }
  }

  // file -> group letters -> rhyme key -> words
  std::map<std::string, std::map<std::string, std::map<std::string, std::set<RankedWord>>>> files;
  for (const std::string& code : vowelSoundCodes())
    for (int type = 1; type <= 3; ++type) files[code + "." + std::to_string(type)];
  for (const auto& [typeAndKey, rhyme] : rhymes)
    for (const std::string& sound : rhyme.sounds)
      files[sound + "." + std::to_string(typeAndKey.first)][rhyme.letters][typeAndKey.second] = rhyme.words;

  std::map<std::string, std::vector<std::string>> result;
  for (const auto& [fileName, groupsByLetters] : files) {
    std::vector<Group> groups;
    for (const auto& [letters, groupRhymes] : groupsByLetters) {
      // A rhyme is worth what its words are worth; a word that rhymes with
      // nothing else is left out.
      std::vector<std::pair<long, std::vector<RankedWord>>> ordered;
      for (const auto& [key, words] : groupRhymes) {
        if (words.size() < 2) continue;
        long value = 0;
        for (const auto& w : words) value += w.weight();
        ordered.emplace_back(value, std::vector<RankedWord>(words.begin(), words.end()));
      }
      std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second.front() < b.second.front();
      });
      Group group{letters, {}};
      for (const auto& [value, words] : ordered) {
        WordLine line;
        for (const auto& w : words) {
          if (static_cast<int>(w.word.size()) > limits.maxLineWidth) continue;
          if (!line.text.empty() &&
              static_cast<int>(line.text.size() + 1 + w.word.size()) > limits.maxLineWidth) {
            group.lines.push_back(line);
            line = {};
          }
          line.text += (line.text.empty() ? "" : " ") + w.word;
          line.value += w.weight();
          line.words.push_back(w);
        }
        if (!line.text.empty()) group.lines.push_back(line);
      }
      if (static_cast<int>(group.lines.size()) > limits.maxGroupLines)
        group.lines.resize(limits.maxGroupLines);
      if (!group.lines.empty()) groups.push_back(std::move(group));
    }

    // The most valuable groups stay when there are more than the finder
    // lists; then the least valuable lines go, from the ends of their
    // groups, until the file fits.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.value() > b.value(); });
    if (static_cast<int>(groups.size()) > limits.maxHeaders) groups.resize(limits.maxHeaders);
    auto totalLines = [&groups] {
      size_t n = 0;
      for (const auto& g : groups) n += 1 + g.lines.size();
      return n;
    };
    while (static_cast<int>(totalLines()) > limits.maxLines) {
      size_t weakest = 0;
      for (size_t g = 1; g < groups.size(); ++g)
        if (groups[g].lines.back().value < groups[weakest].lines.back().value) weakest = g;
      groups[weakest].lines.pop_back();
      if (groups[weakest].lines.empty()) groups.erase(groups.begin() + weakest);
    }

    // Shorter letter groups come first: the finder takes the first line
    // that holds what the writer typed followed by two blanks, so "L" must
    // stand before "BL", and the open vowel (no letters) is found by an
    // empty answer.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      if (a.letters.size() != b.letters.size()) return a.letters.size() < b.letters.size();
      return a.letters < b.letters;
    });

    std::vector<std::string>& out = result[fileName];
    for (const auto& group : groups) {
      std::string header = "-" + group.letters + "  ";
      std::string example = headerExample(group);
      if (static_cast<int>(header.size() + 6 + example.size()) <= limits.maxLineWidth)
        header += "as in " + example;
      out.push_back(header);
      for (const auto& line : group.lines) out.push_back(line.text);
    }
  }
  return result;
}

}  // namespace lyra::rhymelists
