#include "metre/RhymeKey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace lyra::metre {

namespace {

std::string withoutStress(std::string phone) {
  if (!phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()))) phone.pop_back();
  return phone;
}

bool isVowelPhone(std::string_view phone) {
  static const std::set<std::string, std::less<>> kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                             "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
  return kVowels.count(phone) > 0;
}

// Vowels the key writes as "@": after the stress they are heard alike
// (rabbit, habit).
bool isWeakVowel(std::string_view phone) { return phone == "AH" || phone == "IH" || phone == "UH"; }

// Vowels whose secondary mark, right after the primary stress, the
// dictionary sets on a weak ending (pony N IY2, catcher ER2, papa AH2).
bool isWeakEnding(std::string_view phone) { return isWeakVowel(phone) || phone == "IY" || phone == "ER"; }

std::vector<std::string_view> tokensOf(std::string_view key) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (start < key.size()) {
    std::size_t end = key.find(' ', start);
    if (end == std::string_view::npos) end = key.size();
    if (end > start) tokens.push_back(key.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

bool isKeyVowel(std::string_view token) { return token == "@" || isVowelPhone(token); }

// Height (0 low .. 3 high), backness (0 front .. 2 back), rounding and
// glide of each vowel: a unit of difference in any of them costs the same.
struct VowelFeatures {
  int height, backness, rounded, glide;
};

const VowelFeatures* vowelFeatures(std::string_view vowel) {
  static const std::map<std::string, VowelFeatures, std::less<>> kVowels = {
      {"AA", {0, 2, 0, 0}}, {"AE", {0, 0, 0, 0}}, {"AH", {1, 2, 0, 0}}, {"AO", {1, 2, 1, 0}},
      {"AW", {0, 1, 1, 1}}, {"AY", {0, 1, 0, 1}}, {"EH", {1, 0, 0, 0}}, {"ER", {1, 1, 0, 0}},
      {"EY", {2, 0, 0, 1}}, {"IH", {2, 0, 0, 0}}, {"IY", {3, 0, 0, 0}}, {"OW", {2, 2, 1, 1}},
      {"OY", {1, 2, 1, 1}}, {"UH", {2, 2, 1, 0}}, {"UW", {3, 2, 1, 0}}};
  const auto found = kVowels.find(vowel);
  return found == kVowels.end() ? nullptr : &found->second;
}

// The r-coloured vowel of bird is unlike every other by its colour too.
int vowelDistance(std::string_view a, std::string_view b) {
  const VowelFeatures* x = vowelFeatures(a);
  const VowelFeatures* y = vowelFeatures(b);
  if (!x || !y) return 10;
  return std::abs(x->height - y->height) + std::abs(x->backness - y->backness) +
         std::abs(x->rounded - y->rounded) + std::abs(x->glide - y->glide) + ((a == "ER") != (b == "ER") ? 1 : 0);
}

enum Manner { kStop, kFricative, kAffricate, kNasal, kLiquid, kGlide };

struct ConsonantFeatures {
  int place;  // 0 lips .. 7 throat
  Manner manner;
  bool voiced;
};

const ConsonantFeatures* consonantFeatures(std::string_view phone) {
  static const std::map<std::string, ConsonantFeatures, std::less<>> kConsonants = {
      {"P", {0, kStop, false}},       {"B", {0, kStop, true}},        {"M", {0, kNasal, true}},
      {"W", {0, kGlide, true}},       {"F", {1, kFricative, false}},  {"V", {1, kFricative, true}},
      {"TH", {2, kFricative, false}}, {"DH", {2, kFricative, true}},  {"T", {3, kStop, false}},
      {"D", {3, kStop, true}},        {"S", {3, kFricative, false}},  {"Z", {3, kFricative, true}},
      {"N", {3, kNasal, true}},       {"L", {3, kLiquid, true}},      {"R", {3, kLiquid, true}},
      {"SH", {4, kFricative, false}}, {"ZH", {4, kFricative, true}},  {"CH", {4, kAffricate, false}},
      {"JH", {4, kAffricate, true}},  {"Y", {5, kGlide, true}},       {"K", {6, kStop, false}},
      {"G", {6, kStop, true}},        {"NG", {6, kNasal, true}},      {"HH", {7, kFricative, false}}};
  const auto found = kConsonants.find(phone);
  return found == kConsonants.end() ? nullptr : &found->second;
}

constexpr int kMissingConsonant = 3;

// 0 for the same consonant; up to 5 for ones unlike in place, manner and
// voice (m and n cost 2: only the place differs).
int consonantDistance(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  const ConsonantFeatures* x = consonantFeatures(a);
  const ConsonantFeatures* y = consonantFeatures(b);
  if (!x || !y) return 5;
  const int place = std::min(2, std::abs(x->place - y->place));
  const bool stopAndAffricate = (x->manner == kAffricate) != (y->manner == kAffricate) &&
                                (x->manner == kStop || y->manner == kStop || x->manner == kFricative ||
                                 y->manner == kFricative);
  const int manner = x->manner == y->manner ? 0 : stopAndAffricate ? 1 : 2;
  return place + manner + (x->voiced != y->voiced ? 1 : 0);
}

// The cheapest way to turn one run of consonants into the other.
int clusterDistance(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j) * kMissingConsonant;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i) * kMissingConsonant;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int replaced = diagonal + consonantDistance(a[i - 1], b[j - 1]);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + kMissingConsonant, row[j - 1] + kMissingConsonant});
    }
  }
  return row[b.size()];
}

// A key's vowels, and the runs of consonants after each of them.
struct KeyShape {
  std::vector<std::string_view> vowels;
  std::vector<std::vector<std::string_view>> consonants;
};

KeyShape shapeOf(const std::vector<std::string_view>& tokens) {
  KeyShape shape;
  for (std::string_view token : tokens) {
    if (isKeyVowel(token)) {
      shape.vowels.push_back(token);
      shape.consonants.emplace_back();
    } else if (!shape.consonants.empty()) {
      shape.consonants.back().push_back(token);
    }
  }
  return shape;
}

constexpr int kNearest = 50;

// Closeness from the cost of what differs: 10 a unit of consonant cost,
// 12 a unit of vowel distance (a vowel counts for more in the ear).
int closenessOf(int distance, int unit) { return std::max(0, 100 - unit * distance); }

}  // namespace

std::vector<RhymeClass> rhymeClassesOf(const std::vector<std::string>& phones, const WordOfReading& word) {
  std::vector<std::string> base;
  std::vector<std::size_t> vowels;
  int primary = -1;
  for (const std::string& phone : phones) {
    std::string b = withoutStress(phone);
    if (isVowelPhone(b)) {
      if (phone.back() == '1') primary = static_cast<int>(vowels.size());
      vowels.push_back(base.size());
    }
    base.push_back(b);
  }
  if (primary < 0 && word.unstressedMonosyllable && vowels.size() == 1) primary = 0;
  if (primary < 0) return {};

  std::vector<int> starts = {primary};
  const int last = static_cast<int>(vowels.size()) - 1;
  const bool weakEnding = last == primary + 1 && isWeakEnding(base[vowels[last]]) && !word.compound;
  if (last > primary && phones[vowels[last]].back() == '2' && !weakEnding) starts.push_back(last);

  std::vector<RhymeClass> classes;
  for (int start : starts) {
    const std::size_t at = vowels[static_cast<std::size_t>(start)];
    std::string vowel = base[at];
    std::vector<std::string> tail(base.begin() + static_cast<std::ptrdiff_t>(at) + 1, base.end());
    // The r-coloured vowels, one sound each: fire is "AY R" whether the
    // dictionary writes it F AY1 ER0 or F AY1 R, and near (IH R) rhymes
    // with here (IY R), poor (UW R) with tour (UH R), more (AO R) with
    // boar (OW R), care (EH R) with Ayr (EY R).
    if ((vowel == "AY" || vowel == "AW") && !tail.empty() && tail[0] == "ER") tail[0] = "R";
    if (!tail.empty() && tail[0] == "R") {
      static const std::map<std::string, std::string> kBeforeR = {
          {"IH", "IY"}, {"UW", "UH"}, {"OW", "AO"}, {"EY", "EH"}};
      const auto same = kBeforeR.find(vowel);
      if (same != kBeforeR.end()) vowel = same->second;
    }
    RhymeClass rhyme;
    rhyme.rhymeType = 1 + static_cast<int>(std::count_if(tail.begin(), tail.end(),
                                                         [](const std::string& p) { return isVowelPhone(p); }));
    rhyme.key = vowel;
    for (const std::string& phone : tail) rhyme.key += " " + (isWeakVowel(phone) ? std::string("@") : phone);
    rhyme.vowelPhone = at;
    rhyme.vowelsBefore = start;
    classes.push_back(std::move(rhyme));
  }
  return classes;
}

std::string perfectRhymeKey(const std::vector<std::string>& phones, const WordOfReading& word) {
  const std::vector<RhymeClass> classes = rhymeClassesOf(phones, word);
  return classes.empty() ? std::string() : classes.front().key;
}

int syllablesOfKey(std::string_view key) {
  const std::vector<std::string_view> tokens = tokensOf(key);
  return static_cast<int>(std::count_if(tokens.begin(), tokens.end(), isKeyVowel));
}

NearRhyme nearRhymeOf(std::string_view keyA, std::string_view keyB) {
  if (keyA.empty() || keyB.empty()) return {};
  if (keyA == keyB) return {RhymeKind::Perfect, 100};
  const std::vector<std::string_view> a = tokensOf(keyA), b = tokensOf(keyB);
  if (a.empty() || b.empty()) return {};
  const bool sameTail = std::equal(a.begin() + 1, a.end(), b.begin() + 1, b.end());
  if (sameTail) {
    const bool endsInConsonant = std::any_of(a.begin() + 1, a.end(), [](std::string_view t) { return !isKeyVowel(t); });
    if (!endsInConsonant) return {};
    const int closeness = closenessOf(vowelDistance(a.front(), b.front()), 12);
    return closeness >= kNearest ? NearRhyme{RhymeKind::Consonance, std::min(closeness, 99)} : NearRhyme{};
  }
  const KeyShape x = shapeOf(a), y = shapeOf(b);
  if (x.vowels != y.vowels) return {};
  int distance = 0;
  for (std::size_t i = 0; i < x.consonants.size(); ++i) distance += clusterDistance(x.consonants[i], y.consonants[i]);
  const int closeness = closenessOf(distance, 10);
  return closeness >= kNearest ? NearRhyme{RhymeKind::Assonance, std::min(closeness, 99)} : NearRhyme{};
}

}  // namespace lyra::metre
