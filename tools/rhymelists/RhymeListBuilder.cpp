#include "RhymeListBuilder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <tuple>

namespace lyra::rhymelists {
namespace {

std::string lowerCase(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// Words in lower case (moon) and names with one capital (June); no
// acronyms, possessives or accented spellings.
bool hasListableSpelling(const std::string& word) {
  if (word.empty()) return false;
  auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  bool firstFits = lower(word[0]) || (word[0] >= 'A' && word[0] <= 'Z');
  return firstFits && std::all_of(word.begin() + 1, word.end(), lower);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> listableWordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (std::string& word : linesOf(text))
    if (hasListableSpelling(word)) words.push_back(std::move(word));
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
  auto wordFound = dictionary.find(lowerCase(word));
  auto stemFound = dictionary.find(lowerCase(stem));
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
    auto other = dictionary.find(lowerCase(it->first));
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
  // which lists the usual one first (either as "eye-ther", after "ee-ther").
  bool alternate;
  int rank;         // band of the allowed-word lists
  bool derived;
  int family;       // words of the lists that begin with this one
  long count;       // times the corpus heard it; 0 when never or without counts
  // The band still counts, less than the level: it is all there is for a
  // word of no level. A derived form counts as one level rarer: the level
  // lists give an inflection the level of its stem (gain, gained) though it
  // is met less. A word the corpus heard is worth its count besides (up to
  // a cap, so that one very common word does not outweigh all others).
  long weight() const {
    static const int kBandFactors[] = {4, 2, 1};
    long w = levelWeight(level) * kBandFactors[std::min(rank, 2)];
    w = derived ? w / 2 : w;
    return w + 8 * std::min(count, 4096L);
  }
  // What keeping the word in the lists is worth: above all whether it is
  // one of the commonest words, then how common it is.
  long coverageValue() const { return (rank == 0 ? 1L << 16 : 0) + weight(); }
  bool operator<(const RankedWord& o) const {
    // Commonest first: by the corpus's count, then, for words it never
    // heard, by the word lists.
    return std::make_tuple(-count, level, alternate, rank, derived, word.size(), -family, word) <
           std::make_tuple(-o.count, o.level, o.alternate, o.rank, o.derived, o.word.size(), -o.family, o.word);
  }
};

struct WordLine {
  std::string text;
  long value = 0;
  std::vector<RankedWord> words;
};

// The lines of one rhyme class in a group, commonest words first.
struct ClassLines {
  std::string letters;  // of the rhyme itself, before its group was joined to a shorter one
  long value = 0;
  std::vector<WordLine> lines;
  int kept = 0;  // how many of the lines the file has room for
};

struct Group {
  std::string letters;
  std::vector<ClassLines> classes;
  int keptLines = 0;
};

// How well a word stands for its group in the header: names, words whose
// rhyme has more letters than the group (of a longer group joined to it),
// words of two letters and words heard in the group only by a later
// pronunciation are passed over, in that order, when another will do.
int exampleFitness(const RankedWord& w, bool ownLetters) {
  bool name = std::isupper(static_cast<unsigned char>(w.word[0])) != 0;
  return (isUnfitExample(w.word) ? 0 : 16) + (name ? 0 : 8) + (ownLetters ? 4 : 0) +
         (w.word.size() > 2 ? 2 : 0) + (w.alternate ? 0 : 1);
}

// The commonest fit word of the whole group, not only of its first line:
// the first rhyme is the one with the most worth in all, which can be many
// rarer words. Of words equally common by level, the one of the earliest
// line wins, so the example is one the writer sees near the header.
std::string headerExample(const Group& group) {
  const RankedWord* best = nullptr;
  std::pair<int, int> bestKey;
  for (const auto& rhyme : group.classes) {
    for (int l = 0; l < rhyme.kept; ++l) {
      for (const auto& w : rhyme.lines[l].words) {
        std::pair<int, int> key{-exampleFitness(w, rhyme.letters == group.letters), w.level};
        if (!best || key < bestKey) {
          best = &w;
          bestKey = key;
        }
      }
    }
  }
  return best ? best->word : std::string();
}

// Lays out the words of one class in lines of at most `width` characters.
// A last line of a single word takes the last word of the line before, so
// every word stands on a line with a rhyme beside it.
std::vector<WordLine> layOutClass(const std::vector<RankedWord>& words, int width) {
  std::vector<WordLine> lines;
  WordLine line;
  for (const auto& w : words) {
    if (static_cast<int>(w.word.size()) > width) continue;
    if (!line.words.empty() && static_cast<int>(line.text.size() + 1 + w.word.size()) > width) {
      lines.push_back(line);
      line = {};
    }
    line.text += (line.text.empty() ? "" : " ") + w.word;
    line.value += w.coverageValue();
    line.words.push_back(w);
  }
  if (line.words.size() == 1 && !lines.empty() && lines.back().words.size() > 2) {
    WordLine& before = lines.back();
    RankedWord moved = before.words.back();
    before.words.pop_back();
    before.value -= moved.coverageValue();
    before.text.erase(before.text.size() - moved.word.size() - 1);
    line.text = moved.word + " " + line.text;
    line.value += moved.coverageValue();
    line.words.insert(line.words.begin(), moved);
  }
  if (line.words.size() >= 2 || (!line.words.empty() && !lines.empty())) lines.push_back(line);
  if (lines.size() == 1 && lines.front().words.size() < 2) lines.clear();
  return lines;
}

// Chooses the lines the file keeps: one at a time, the line worth the most
// for the room it takes, where opening a group costs its header as well.
// A class always keeps its first lines, so its commonest words.
void chooseLines(std::vector<Group>& groups, const ListLimits& limits) {
  int linesUsed = 0;
  int headersUsed = 0;
  while (true) {
    Group* bestGroup = nullptr;
    ClassLines* bestClass = nullptr;
    double bestScore = 0;
    for (Group& group : groups) {
      bool open = group.keptLines > 0;
      int cost = open ? 1 : 2;
      if (!open && headersUsed == limits.maxHeaders) continue;
      if (linesUsed + cost > limits.maxLines || group.keptLines == limits.maxGroupLines) continue;
      for (ClassLines& rhyme : group.classes) {
        if (rhyme.kept == static_cast<int>(rhyme.lines.size())) continue;
        double score = static_cast<double>(rhyme.lines[rhyme.kept].value) / cost;
        if (score > bestScore) {
          bestScore = score;
          bestGroup = &group;
          bestClass = &rhyme;
        }
      }
    }
    if (!bestGroup) return;
    if (bestGroup->keptLines == 0) {
      ++headersUsed;
      ++linesUsed;
    }
    ++bestGroup->keptLines;
    ++bestClass->kept;
    ++linesUsed;
  }
}

// Lays out the words of the lines a class keeps again, commonest first,
// in no more lines than it kept (a word that no longer fits, the rarest,
// is dropped).
void orderKeptLines(ClassLines& rhyme, const ListLimits& limits) {
  if (rhyme.kept == 0) return;
  std::vector<RankedWord> words;
  for (int l = 0; l < rhyme.kept; ++l)
    words.insert(words.end(), rhyme.lines[l].words.begin(), rhyme.lines[l].words.end());
  std::sort(words.begin(), words.end());
  std::vector<WordLine> lines = layOutClass(words, limits.maxLineWidth);
  while (static_cast<int>(lines.size()) > rhyme.kept) {
    words.pop_back();
    lines = layOutClass(words, limits.maxLineWidth);
  }
  if (lines.empty()) return;
  rhyme.kept = static_cast<int>(lines.size());
  rhyme.lines = std::move(lines);
}

long valueOf(const std::set<RankedWord>& words) {
  long value = 0;
  for (const auto& w : words) value += w.coverageValue();
  return value;
}

using RhymesByLetters = std::map<std::string, std::map<std::string, const std::set<RankedWord>*>>;

// Decides which letter groups a file shows. Where there are more than the
// group list holds, the least worth joins the group of the longest start
// of its letters (-DLZ of cradles joins -DL of cradle); a join that the
// shorter group has room for is taken first. Returns the letters of each
// group shown with the letters of the rhymes it holds.
std::map<std::string, std::set<std::string>> joinLetterGroups(const RhymesByLetters& rhymesByLetters,
                                                              const ListLimits& limits) {
  struct Size {
    long value = 0;
    int lines = 0;
    std::set<std::string> members;
  };
  std::map<std::string, Size> groups;
  for (const auto& [letters, rhymes] : rhymesByLetters) {
    Size& size = groups[letters];
    size.members.insert(letters);
    for (const auto& [key, words] : rhymes) {
      std::vector<RankedWord> all(words->begin(), words->end());
      size.lines += static_cast<int>(layOutClass(all, limits.maxLineWidth).size());
      size.value += valueOf(*words);
    }
    if (size.lines == 0) groups.erase(letters);
  }
  // The longest start of the letters that is a group; empty when none is.
  auto parentOf = [&groups](const std::string& letters) {
    for (size_t n = letters.size() - 1; n >= 1; --n)
      if (groups.count(letters.substr(0, n))) return letters.substr(0, n);
    return std::string();
  };
  while (static_cast<int>(groups.size()) > limits.maxHeaders) {
    std::vector<std::pair<long, std::string>> joinable;
    for (const auto& [letters, size] : groups)
      if (letters.size() >= 2 && !parentOf(letters).empty()) joinable.emplace_back(size.value, letters);
    if (joinable.empty()) break;
    std::sort(joinable.begin(), joinable.end());
    std::string child = joinable.front().second;
    for (const auto& [value, letters] : joinable) {
      if (groups[parentOf(letters)].lines + groups[letters].lines <= limits.maxGroupLines) {
        child = letters;
        break;
      }
    }
    Size joined = std::move(groups[child]);
    std::string parentLetters = parentOf(child);
    groups.erase(child);
    Size& parent = groups[parentLetters];
    parent.value += joined.value;
    parent.lines += joined.lines;
    parent.members.insert(joined.members.begin(), joined.members.end());
  }
  std::map<std::string, std::set<std::string>> shown;
  for (auto& [letters, size] : groups) shown[letters] = std::move(size.members);
  return shown;
}

std::string stripStress(std::string phone) {
  if (!phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()))) phone.pop_back();
  return phone;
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

const std::vector<std::string>& vowelSoundCodes() {
  static const std::vector<std::string> kCodes = {"A",  "AH", "AT", "E",  "EH", "I",  "IT", "O",
                                                  "OB", "OO", "OY", "OW", "U",  "UP", "UR"};
  return kCodes;
}

bool readWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return true;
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
  for (const std::string& word : listableWordsOf(text)) ranks.emplace(word, rank);  // keeps an earlier, commoner rank
}

void addLevelList(CommonnessLevels& levels, const std::string& text, int level) {
  for (const std::string& word : listableWordsOf(text)) {
    auto [it, added] = levels.emplace(word, level);
    if (!added) it->second = std::min(it->second, level);
  }
}

void addAbbreviationList(std::set<std::string>& abbreviations, const std::string& text) {
  for (std::string& entry : linesOf(text)) abbreviations.insert(std::move(entry));
}

std::vector<RhymeClass> rhymeClassesOf(const std::vector<std::string>& phones, const metre::WordOfReading& word) {
  std::vector<RhymeClass> classes = metre::rhymeClassesOf(phones, word);
  classes.erase(std::remove_if(classes.begin(), classes.end(), [](const RhymeClass& rhyme) { return rhyme.rhymeType > 3; }),
                classes.end());
  return classes;
}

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

long countOf(const std::string& word, const WordSources& sources) {
  const auto found = sources.counts.find(word);
  return found == sources.counts.end() ? 0 : found->second;
}

void addFrequencyList(std::map<std::string, long>& counts, const std::string& json) {
  // {"word": "you", "count": 2134713}: read the two fields of each object
  // in turn, whatever the spacing.
  std::size_t at = 0;
  while ((at = json.find("\"word\"", at)) != std::string::npos) {
    const std::size_t open = json.find('"', json.find(':', at) + 1);
    const std::size_t close = open == std::string::npos ? open : json.find('"', open + 1);
    const std::size_t countAt = close == std::string::npos ? close : json.find("\"count\"", close);
    if (countAt == std::string::npos) break;
    const std::size_t digits = json.find_first_of("0123456789", json.find(':', countAt));
    if (digits == std::string::npos) break;
    counts[json.substr(open + 1, close - open - 1)] += std::stol(json.substr(digits, 18));
    at = digits;
  }
}

void addRudeWordList(std::set<std::string>& rudeWords, const std::string& text) {
  for (const std::string& line : linesOf(text))
    if (line[0] != '#') rudeWords.insert(lowerCase(line));
}

metre::WordOfReading wordOfReadings(const std::string& word, const Pronunciations& dictionary) {
  metre::WordOfReading how;
  const std::string lower = lowerCase(word);
  const auto found = dictionary.find(lower);
  if (found == dictionary.end()) return how;
  // The usual reading, one syllable without stress (in as IH0 N; a later
  // IH1 N does not make the first one rhyme).
  const auto unstressedSyllable = [](const std::vector<std::string>& phones) {
    int vowels = 0;
    for (const std::string& phone : phones) {
      if (!isVowelPhone(stripStress(phone))) continue;
      ++vowels;
      if (phone.back() != '0') return false;
    }
    return vowels == 1;
  };
  how.unstressedMonosyllable = !found->second.empty() && unstressedSyllable(found->second.front());
  // Heard as its two parts: a reading of the word that is a reading of
  // the first part followed by one of the second.
  const auto sounds = [](const std::vector<std::string>& phones) {
    std::vector<std::string> out;
    for (const std::string& phone : phones) out.push_back(stripStress(phone));
    return out;
  };
  for (std::size_t split = 3; split + 3 <= lower.size() && !how.compound; ++split) {
    const auto first = dictionary.find(lower.substr(0, split));
    const auto second = dictionary.find(lower.substr(split));
    if (first == dictionary.end() || second == dictionary.end()) continue;
    for (const auto& whole : found->second)
      for (const auto& a : first->second)
        for (const auto& b : second->second) {
          std::vector<std::string> joined = sounds(a);
          const std::vector<std::string> tail = sounds(b);
          joined.insert(joined.end(), tail.begin(), tail.end());
          how.compound = how.compound || joined == sounds(whole);
        }
  }
  return how;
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

std::vector<RhymeEntry> analysePronunciation(const std::string& word,
                                             const std::vector<std::string>& phones,
                                             const metre::WordOfReading& how) {
  std::vector<std::string> base;
  for (const std::string& phone : phones) base.push_back(stripStress(phone));
  std::string spelling = lowerCase(word);

  std::vector<RhymeEntry> entries;
  for (const RhymeClass& rhyme : rhymelists::rhymeClassesOf(phones, how)) {
    std::vector<std::string> tail(base.begin() + rhyme.vowelPhone + 1, base.end());
    RhymeEntry entry;
    entry.rhymeType = rhyme.rhymeType;
    entry.rhymeKey = rhyme.key;
    entry.groupLetters = groupLettersOf(tail);
    if (entry.groupLetters.size() > 4) continue;  // a label holds at most 4 letters

    // Which file a writer opens for the stressed vowel. The plain mapping:
    // EY A (day), AA AH (father) or OB (bother) by its spelling, AE AT (cat),
    // IY E (see), EH EH (bed), AY I (time), IH IT (sit), OW O (go), AO OB
    // (law, long), UW OO (moon), OY OY (boy), AW OW (now), UH U (put),
    // AH UP (up, love), ER UR (bird). Before an r the dictionary's vowels are
    // not what a writer hears, and these change:
    // - AO or OW before r (more, door, for, story, morning) goes to O: the
    //   vowel of "more" is heard as the o of go, not the short o of job.
    // - IH or IY before r is the "ear" vowel where the r ends the word or a
    //   consonant follows (near, here, fears, beard), heard with see: E.
    //   Before r and a vowel the dictionary has IH for both weary and
    //   mirror; it goes by spelling like AA: E when spelled with an e
    //   (weary, cheery, hero), IT when spelled with an i or y (mirror,
    //   spirit, lyric).
    // - UH or UW before r (poor, tour, sure, cure) goes to both U and OO,
    //   since some writers hear the u of put and others the oo of moon.
    // - EH before r (care, fair, there, very, fairy) stays in EH and also goes
    //   to A when spelled with an a (care, bear, fairy): a writer looking for
    //   care thinks of the a of day, one looking for there of the e of bed.
    const std::string& vowel = base[rhyme.vowelPhone];
    int vowelsBefore = rhyme.vowelsBefore;
    bool beforeR = !tail.empty() && tail[0] == "R";
    bool rEndsSyllable = beforeR && (tail.size() == 1 || !isVowelPhone(tail[1]));
    if (vowel == "AA") {
      if (spelledWith(spelling, vowelsBefore, 'a', 'o')) entry.sounds.insert("AH");
      if (spelledWith(spelling, vowelsBefore, 'o', 'a')) entry.sounds.insert("OB");
      if (entry.sounds.empty()) entry.sounds.insert("AH");
    } else if ((vowel == "AO" || vowel == "OW") && beforeR) {
      entry.sounds.insert("O");
    } else if ((vowel == "IH" || vowel == "IY") && beforeR) {
      std::string run = spelledVowel(spelling, vowelsBefore);
      bool withE = run.find('e') != std::string::npos;
      bool withI = run.find_first_of("iy") != std::string::npos;
      if (rEndsSyllable || withE || (!withI && vowel == "IY")) entry.sounds.insert("E");
      if (!rEndsSyllable && (withI || (!withE && vowel == "IH"))) entry.sounds.insert("IT");
    } else if ((vowel == "UH" || vowel == "UW") && beforeR) {
      entry.sounds.insert("U");
      entry.sounds.insert("OO");
    } else if (vowel == "EH" || (vowel == "EY" && beforeR)) {
      entry.sounds.insert("EH");
      if (beforeR && spelledWith(spelling, vowelsBefore, 'a', '\0')) entry.sounds.insert("A");
    } else {
      static const std::map<std::string, std::string> kPlain = {
          {"EY", "A"}, {"AE", "AT"}, {"IY", "E"}, {"AY", "I"}, {"IH", "IT"},
          {"OW", "O"}, {"AO", "OB"}, {"UW", "OO"}, {"OY", "OY"}, {"AW", "OW"},
          {"UH", "U"}, {"AH", "UP"}, {"ER", "UR"}};
      entry.sounds.insert(kPlain.at(vowel));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::map<std::string, std::vector<std::string>> buildRhymeLists(const Pronunciations& dictionary,
                                                                 const WordSources& sources,
                                                                 const ListLimits& limits) {
  // A rhyme (type and class) with its words and every file its words go
  // to: a rhyme whose words spell the vowel two ways (father, bother) is
  // listed in both files, with all its words.
  struct Rhyme {
    std::string letters;
    std::set<std::string> sounds;
    std::set<RankedWord> words;
  };
  std::map<std::pair<int, std::string>, Rhyme> rhymes;
  for (const auto& [word, rank] : sources.ranks) {
    if (!isListableWord(word, sources)) continue;
    std::vector<Reading> readings = readingsOf(word, dictionary, sources.ranks);
    if (readings.empty()) continue;
    bool derived = isDerivedForm(word, dictionary, sources.ranks);
    auto listed = sources.levels.find(word);
    int level = listed == sources.levels.end() ? kUnlistedLevel : listed->second;
    const long count = countOf(word, sources);
    const metre::WordOfReading how = wordOfReadings(word, dictionary);
    std::set<std::pair<int, std::string>> rhymesOfWord;
    for (const Reading& reading : readings) {
      for (const RhymeEntry& entry :
           analysePronunciation(word, reading.phones, reading.alternate ? metre::laterReading(how) : how)) {
        // Readings that differ only before the rhyme, or only in a weak
        // vowel, give the same rhyme; the word goes in once, as the first.
        std::pair<int, std::string> typeAndKey{entry.rhymeType, entry.rhymeKey};
        if (!rhymesOfWord.insert(typeAndKey).second) continue;
        Rhyme& rhyme = rhymes[typeAndKey];
        rhyme.letters = entry.groupLetters;
        rhyme.sounds.insert(entry.sounds.begin(), entry.sounds.end());
        int family = familySize(word, reading.phones, dictionary, sources.ranks);
        rhyme.words.insert({word, level, reading.alternate, rank, derived, family, count});
      }
    }
  }

  // file -> group letters -> rhyme key -> words
  std::map<std::string, std::map<std::string, std::map<std::string, const std::set<RankedWord>*>>> files;
  for (const std::string& code : vowelSoundCodes())
    for (int type = 1; type <= 3; ++type) files[code + "." + std::to_string(type)];
  for (const auto& [typeAndKey, rhyme] : rhymes)
    for (const std::string& sound : rhyme.sounds)
      files[sound + "." + std::to_string(typeAndKey.first)][rhyme.letters][typeAndKey.second] = &rhyme.words;

  std::map<std::string, std::vector<std::string>> result;
  for (const auto& [fileName, rhymesByLetters] : files) {
    // letters of the group -> its rhymes, once the rarest letter groups
    // have joined a shorter one
    std::map<std::string, std::map<std::string, const std::set<RankedWord>*>> groupsByLetters;
    std::map<std::string, std::string> lettersOfRhyme;
    for (const auto& [letters, members] : joinLetterGroups(rhymesByLetters, limits)) {
      for (const std::string& member : members) {
        for (const auto& [key, words] : rhymesByLetters.at(member)) {
          groupsByLetters[letters][key] = words;
          lettersOfRhyme[key] = member;
        }
      }
    }

    std::vector<Group> groups;
    for (const auto& [letters, groupRhymes] : groupsByLetters) {
      // A rhyme is worth what its words are worth; the worthiest comes
      // first.
      struct Ordered {
        long value;
        const std::set<RankedWord>* words;
        std::string letters;
      };
      std::vector<Ordered> ordered;
      for (const auto& [key, words] : groupRhymes) ordered.push_back({valueOf(*words), words, lettersOfRhyme[key]});
      std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.value != b.value) return a.value > b.value;
        return *a.words->begin() < *b.words->begin();
      });
      // A word heard in two rhymes of the group stands in one only. It
      // goes to a rhyme that has no other partner for its own words, and
      // otherwise to the worthiest (cost in the rhyme of accost, which
      // would be left alone, rather than with lost and tossed).
      std::map<std::string, int> rhymesHeardIn;
      for (const Ordered& rhyme : ordered)
        for (const auto& w : *rhyme.words) ++rhymesHeardIn[lowerCase(w.word)];
      std::vector<std::vector<RankedWord>> claimed(ordered.size());
      std::set<std::string> inGroup;
      auto claim = [&](size_t r) {
        for (const auto& w : *ordered[r].words)
          if (inGroup.insert(lowerCase(w.word)).second) claimed[r].push_back(w);
      };
      for (size_t r = 0; r < ordered.size(); ++r) {
        const auto& words = *ordered[r].words;
        long own = std::count_if(words.begin(), words.end(),
                                 [&](const RankedWord& w) { return rhymesHeardIn[lowerCase(w.word)] == 1; });
        if (own < 2) claim(r);
      }
      for (size_t r = 0; r < ordered.size(); ++r) claim(r);

      Group group{letters, {}, 0};
      for (size_t r = 0; r < ordered.size(); ++r) {
        // Laid out for the choosing by what each word is worth to the
        // lists (the commonest list's words first); the kept words are
        // laid out again commonest first once the choice is made.
        std::sort(claimed[r].begin(), claimed[r].end(), [](const RankedWord& a, const RankedWord& b) {
          if (a.coverageValue() != b.coverageValue()) return a.coverageValue() > b.coverageValue();
          return a < b;
        });
        ClassLines rhyme;
        rhyme.letters = ordered[r].letters;
        rhyme.lines = layOutClass(claimed[r], limits.maxLineWidth);
        if (rhyme.lines.empty()) continue;  // a word that rhymes with nothing else
        for (const auto& line : rhyme.lines) rhyme.value += line.value;
        group.classes.push_back(std::move(rhyme));
      }
      if (!group.classes.empty()) groups.push_back(std::move(group));
    }

    chooseLines(groups, limits);
    for (Group& group : groups)
      for (ClassLines& rhyme : group.classes) orderKeptLines(rhyme, limits);
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Group& g) { return g.keptLines == 0; }),
                 groups.end());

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
      for (const auto& rhyme : group.classes)
        for (int l = 0; l < rhyme.kept; ++l) out.push_back(rhyme.lines[l].text);
    }
  }
  return result;
}

}  // namespace lyra::rhymelists
