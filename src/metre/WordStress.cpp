#include "metre/WordStress.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

#include "metre/GuessedSounds.h"
#include "metre/PronunciationData.h"

namespace lyra::metre {

namespace {

// What the less usual readings cost the fit: a later pronunciation of the
// dictionary, and each syllable slurred away.
constexpr double kLaterPronunciation = 0.1;
constexpr double kElision = 0.35;
// What a word the dictionary lacks costs with its stress moved from where
// its letters put it.
constexpr double kGuessedStressMoved = 0.3;
// What an -ed sounded without the accent that marks it costs.
constexpr double kUnmarkedSoundedEd = 0.9;

const std::set<std::string, std::less<>>& lightWords() {
  static const std::set<std::string, std::less<>> kWords = {
      "a", "an", "the", "of", "in", "on", "at", "by", "for", "with", "from", "to", "as", "than", "and", "or",
      "but", "nor", "if", "that", "though", "through", "thro", "thro'", "till", "since", "yet",
      "i", "me", "my", "mine", "thou", "thee", "thy", "thine", "he", "him", "his", "she", "her", "it", "its",
      "we", "us", "our", "you", "ye", "your", "they", "them", "their", "who", "whom", "whose", "which",
      "am", "is", "are", "was", "were", "been", "have", "has", "had", "hath", "hast", "do", "does",
      "did", "doth", "dost", "didst", "shall", "shalt", "will", "wilt", "would", "wouldst", "should",
      "shouldst", "could", "couldst", "can", "canst", "may", "mayst", "might", "must", "art", "wast",
      "wert", "'tis", "'twas", "'twere", "'twould", "o'er", "e'er", "i'", "o'", "'gainst", "'mid",
      "'midst", "'twixt", "'mongst", "'neath", "'tween", "there's", "it's", "i'm", "i'll", "we're",
      "you're", "they're", "he's", "she's", "let's", "'t", "n't", "'s", "ere"};
  return kWords;
}

const std::set<std::string, std::less<>>& middleWords() {
  static const std::set<std::string, std::less<>> kWords = {
      "this", "these", "those", "not", "no", "all", "one", "some", "such", "each", "both", "here",
      "there", "now", "then", "when", "where", "what", "how", "why", "too", "still", "thus", "oft",
      "nay", "yea", "o", "oh", "ah", "more", "most", "while", "whilst", "whence", "thence", "hence",
      "else", "just", "up", "down", "out", "off", "e'en", "ne'er", "'round", "own", "few", "much",
      "less", "like", "near", "none", "yes", "far", "so", "be"};
  return kWords;
}

// Contractions of verse the dictionary does not list: syllable stresses.
struct Contraction {
  std::string_view word;
  std::string_view stress;  // '1' '0'; empty: no syllable of its own
};
constexpr Contraction kContractions[] = {
    {"th'", ""},     {"t'", ""},       {"o'er", "1"},    {"e'er", "1"},     {"e'en", "1"},
    {"ta'en", "1"},  {"whate'er", "01"}, {"where'er", "01"}, {"howe'er", "01"}, {"whene'er", "01"},
    {"whoe'er", "01"}, {"whoever", "010"}, {"ev'n", "1"}, {"'twixt", "1"},  {"'mid", "1"},
    {"'midst", "1"}, {"'mongst", "1"}, {"'gainst", "1"}, {"'neath", "1"},   {"'twere", "1"},
    {"'twould", "1"}, {"i'", "1"},     {"o'", "1"}};

Weight polysyllableWeight(char stress) {
  if (stress == '1') return Weight::Primary;
  if (stress == '2') return Weight::Secondary;
  return Weight::Unstressed;
}

// The columns where the marks of `count` syllables go: the vowels the
// letters show, spread over the syllables when the two counts differ.
std::vector<int> markColumns(const LineWord& word, std::string_view letters, int count) {
  const std::vector<int> vowels = guessedSyllableVowels(letters);
  const int groups = static_cast<int>(vowels.size());
  std::vector<int> columns;
  const int last = static_cast<int>(letters.size()) - 1;
  for (int k = 0; k < count; ++k) {
    int at;
    if (groups == count)
      at = vowels[k];
    else if (count == 1)
      at = vowels[0];
    else if (groups > count)
      at = vowels[static_cast<std::size_t>(std::lround(double(k) * (groups - 1) / (count - 1)))];
    else
      at = vowels[std::min(k, groups - 1)] + std::max(0, k - (groups - 1));
    if (!columns.empty()) at = std::max(at, columns.back() - word.column + 1);
    columns.push_back(word.column + std::min(at, std::max(last, 0)));
  }
  return columns;
}

WordVariant variantOf(const LineWord& word, std::string_view letters, std::string_view stress, double cost) {
  WordVariant variant;
  variant.cost = cost;
  const std::vector<int> columns = markColumns(word, letters, static_cast<int>(stress.size()));
  for (std::size_t k = 0; k < stress.size(); ++k) {
    const Weight weight = stress.size() == 1 ? monosyllableWeight(word.folded) : polysyllableWeight(stress[k]);
    variant.syllables.push_back({weight, columns[k]});
  }
  return variant;
}

// The full reading of a pattern, then each way of slurring its elidable
// syllables (one, or two together).
struct Pattern {
  std::string stress;
  unsigned elidable = 0;
};

// Whether the unstressed syllable k is an i the next vowel follows at
// once, and so may glide into it (Lesbia: Les-bya; orient: or-yent).
bool glidesIntoNextVowel(const LineWord& word, const Pattern& pattern, const WordVariant& full, std::size_t k) {
  if (k + 1 >= full.syllables.size() || pattern.stress[k] != '0') return false;
  const int at = full.syllables[k].column - word.column;
  const int next = full.syllables[k + 1].column - word.column;
  const std::string& letters = word.folded;
  return next == at + 1 && next < static_cast<int>(letters.size()) && letters[static_cast<std::size_t>(at)] == 'i' &&
         std::string_view("aeou").find(letters[static_cast<std::size_t>(next)]) != std::string_view::npos;
}

void addPattern(std::vector<WordVariant>& variants, const LineWord& word, std::string_view letters,
                const Pattern& pattern, double cost) {
  WordVariant full = variantOf(word, letters, pattern.stress, cost);
  variants.push_back(full);
  std::vector<std::size_t> elidable;
  for (std::size_t k = 0; k < pattern.stress.size(); ++k)
    if (pattern.elidable & (1u << k) || glidesIntoNextVowel(word, pattern, full, k)) elidable.push_back(k);
  for (std::size_t mask = 1; mask < (1u << std::min<std::size_t>(elidable.size(), 2)); ++mask) {
    WordVariant slurred;
    slurred.cost = cost;
    slurred.elision = word.text;
    std::string stress;
    for (std::size_t k = 0; k < pattern.stress.size(); ++k) {
      bool drop = false;
      for (std::size_t e = 0; e < elidable.size() && e < 2; ++e) drop = drop || ((mask >> e) & 1u && elidable[e] == k);
      if (drop) {
        slurred.cost += kElision;
        continue;
      }
      stress += pattern.stress[k];
      slurred.syllables.push_back(full.syllables[k]);
    }
    // A word slurred to one syllable is heard as a monosyllable.
    if (slurred.syllables.size() == 1) slurred.syllables[0].weight = monosyllableWeight(word.folded);
    variants.push_back(std::move(slurred));
  }
}

bool sameSounds(const WordVariant& a, const WordVariant& b) {
  if (a.syllables.size() != b.syllables.size()) return false;
  for (std::size_t k = 0; k < a.syllables.size(); ++k)
    if (a.syllables[k].weight != b.syllables[k].weight) return false;
  return true;
}

void keepCheapestDistinct(std::vector<WordVariant>& variants) {
  std::stable_sort(variants.begin(), variants.end(),
                   [](const WordVariant& a, const WordVariant& b) { return a.cost < b.cost; });
  std::vector<WordVariant> kept;
  for (WordVariant& v : variants)
    if (std::none_of(kept.begin(), kept.end(), [&](const WordVariant& k) { return sameSounds(k, v); }))
      kept.push_back(std::move(v));
  variants = std::move(kept);
}

std::vector<Pattern> patternsOf(const std::optional<WordSounds>& sounds) {
  std::vector<Pattern> patterns;
  if (sounds)
    for (const StressPattern& p : sounds->patterns) patterns.push_back({std::string(p.stress), p.elidable});
  return patterns;
}

bool endsWith(std::string_view w, std::string_view end) {
  return w.size() > end.size() && w.substr(w.size() - end.size()) == end;
}

// The patterns of `base` with `extra` unstressed syllables after them.
std::vector<Pattern> withEnding(std::vector<Pattern> patterns, int extra, bool slurrable) {
  for (Pattern& p : patterns) {
    for (int k = 0; k < extra; ++k) {
      if (slurrable) p.elidable |= 1u << p.stress.size();
      p.stress += '0';
    }
  }
  return patterns;
}

bool endsHissing(std::string_view base) {
  return endsWith(base, "s") || endsWith(base, "x") || endsWith(base, "z") || endsWith(base, "ch") ||
         endsWith(base, "sh") || endsWith(base, "ce") || endsWith(base, "ge") || endsWith(base, "se");
}

// A word the dictionary lacks, made from one it has: an inflection or a
// suffix (deeps, palely, loveliest, stopped), a contraction of an ending
// (dimm'd, think'st), or two words run together (rosebuds, therewith).
std::vector<Pattern> derivedPatterns(const PronunciationData& data, std::string_view w) {
  const auto find = [&](std::string_view form) { return patternsOf(data.find(form)); };
  const auto stem = [&](std::size_t cut, std::string_view add) { return std::string(w.substr(0, w.size() - cut)) + std::string(add); };
  if (endsWith(w, "'d")) {
    if (auto p = find(stem(2, "ed")); !p.empty()) return p;
    if (auto p = find(stem(2, "")); !p.empty()) return p;
    if (auto p = find(stem(2, "e")); !p.empty()) return p;
  }
  if (endsWith(w, "'st")) {
    if (auto p = find(stem(3, "")); !p.empty()) return p;
    if (auto p = find(stem(3, "e")); !p.empty()) return p;
  }
  struct Ending {
    std::string_view end, add;
    int extra;
    bool slurrable;
  };
  static constexpr Ending kEndings[] = {
      {"iest", "y", 1, true}, {"ier", "y", 1, true},   {"ies", "y", 0, false}, {"ied", "y", 0, false},
      {"ily", "y", 1, false}, {"iness", "y", 1, false}, {"ness", "", 1, false}, {"less", "", 1, false},
      {"ful", "", 1, false},  {"ly", "", 1, false},     {"ing", "", 1, false},  {"ing", "e", 1, false},
      {"est", "", 1, false},  {"est", "e", 1, false},   {"er", "", 1, false},   {"er", "e", 1, false},
      {"eth", "", 1, false},  {"eth", "e", 1, false},   {"st", "", 0, false},   {"'s", "", 0, false}};
  for (const Ending& e : kEndings) {
    if (!endsWith(w, e.end) || w.size() < e.end.size() + 2) continue;
    const std::string base = stem(e.end.size(), e.add);
    auto p = find(base);
    if (p.empty()) continue;
    // The unstressed -er of a base before an ending's vowel may be slurred,
    // as in the words the dictionary has (twittering as twitt'ring).
    if (endsWith(base, "er") && std::string_view("aeiou").find(e.end.front()) != std::string_view::npos)
      for (Pattern& each : p)
        if (!each.stress.empty() && each.stress.back() == '0') each.elidable |= 1u << (each.stress.size() - 1);
    return withEnding(std::move(p), e.extra, e.slurrable);
  }
  // -s, -es, -ed: a syllable of their own only after a hissing sound, or
  // after t or d.
  for (std::string_view end : {std::string_view("es"), std::string_view("s")}) {
    if (!endsWith(w, end)) continue;
    const std::string base = stem(end.size(), "");
    if (auto p = find(base); !p.empty()) return withEnding(std::move(p), end == "es" && endsHissing(base) ? 1 : 0, false);
  }
  if (endsWith(w, "ed")) {
    std::string base = stem(2, "");
    const bool heard = endsWith(base, "t") || endsWith(base, "d");
    if (auto p = find(base); !p.empty()) return withEnding(std::move(p), heard ? 1 : 0, false);
    if (auto p = find(base + "e"); !p.empty()) return withEnding(std::move(p), heard ? 1 : 0, false);
    if (base.size() >= 2 && base[base.size() - 1] == base[base.size() - 2]) {
      base.pop_back();
      if (auto p = find(base); !p.empty()) return withEnding(std::move(p), heard ? 1 : 0, false);
    }
  }
  // un-, re-, be-: an unstressed syllable before a word.
  for (std::string_view prefix : {std::string_view("un"), std::string_view("re"), std::string_view("be")}) {
    if (w.size() < prefix.size() + 3 || w.substr(0, prefix.size()) != prefix) continue;
    auto p = find(w.substr(prefix.size()));
    for (Pattern& each : p) {
      each.stress.insert(0, 1, '0');
      each.elidable <<= 1;
    }
    if (!p.empty()) return p;
  }
  // Two words run together: the first keeps its stress, the second's
  // becomes secondary.
  // Both parts have four letters at least (rose-buds, there-with): the
  // dictionary holds so many short names that shorter parts would make a
  // compound of any made-up word (flor-bix). A shorter word has no cut.
  constexpr std::size_t kShortestPart = 4;
  for (std::size_t cut = w.size() < 2 * kShortestPart ? 0 : w.size() - kShortestPart; cut >= kShortestPart; --cut) {
    auto first = find(w.substr(0, cut));
    auto second = find(w.substr(cut));
    if (first.empty() || second.empty()) continue;
    Pattern joined{first.front().stress, first.front().elidable};
    for (char c : second.front().stress) joined.stress += c == '1' ? '2' : c;
    joined.elidable |= second.front().elidable << first.front().stress.size();
    return {joined};
  }
  return {};
}

// The dictionary's patterns of the word or of the form it is written for:
// without quotation marks, without a possessive 's, or a form derived from
// a word it has.
std::vector<Pattern> lookUp(const PronunciationData* data, std::string folded) {
  if (!data) return {};
  if (auto found = patternsOf(data->find(folded)); !found.empty()) return found;
  while (!folded.empty() && folded.back() == '\'' && !data->find(folded)) folded.pop_back();
  while (!folded.empty() && folded.front() == '\'' && !data->find(folded)) folded.erase(0, 1);
  if (folded.empty()) return {};
  if (auto found = patternsOf(data->find(folded)); !found.empty()) return found;
  return derivedPatterns(*data, folded);
}

std::string trimmedQuotes(std::string folded) {
  while (!folded.empty() && folded.back() == '\'') folded.pop_back();
  while (!folded.empty() && folded.front() == '\'') folded.erase(0, 1);
  return folded;
}

bool contractionOfKnownWord(const PronunciationData* data, const std::string& bare) {
  const std::size_t apostrophe = bare.find('\'');
  if (!data || apostrophe == std::string::npos) return false;
  for (char vowel : std::string_view("eaiou")) {
    std::string whole = bare;
    whole[apostrophe] = vowel;
    if (!lookUp(data, whole).empty()) return true;
  }
  return false;
}

// Verse sounds an -ed the text does not mark (ever-fixed as fixèd, washed
// as washèd) where the metre needs it: the usual reading with one more
// unstressed syllable, at a cost. Not after t or d, where it is heard
// anyway.
void addUnmarkedSoundedEd(WordReading& reading) {
  const std::string& w = reading.word.folded;
  const std::size_t n = w.size();
  if (n < 4 || w.compare(n - 2, 2, "ed") != 0 || w[n - 3] == 't' || w[n - 3] == 'd' || w[n - 3] == 'e') return;
  WordVariant sounded = reading.variants.front();
  if (!sounded.elision.empty()) return;
  if (sounded.syllables.size() == 1) sounded.syllables[0].weight = Weight::Primary;
  sounded.syllables.push_back({Weight::Unstressed, reading.word.column + static_cast<int>(n) - 2});
  sounded.cost += kUnmarkedSoundedEd;
  reading.variants.push_back(std::move(sounded));
}

}  // namespace

Weight monosyllableWeight(const std::string& folded) {
  if (lightWords().count(folded)) return Weight::Light;
  if (middleWords().count(folded)) return Weight::Middle;
  const std::string bare = trimmedQuotes(folded);
  if (lightWords().count(bare)) return Weight::Light;
  if (middleWords().count(bare)) return Weight::Middle;
  return Weight::Heavy;
}

WordReading readWord(const LineWord& word, const PronunciationData* data) {
  WordReading reading{word, {}, false};
  std::string folded = word.folded;
  std::string_view letters = word.folded;

  for (const Contraction& c : kContractions) {
    if (folded != c.word) continue;
    reading.variants.push_back(variantOf(word, letters, c.stress, 0));
    return reading;
  }
  // th'expense, t'have: the elided article or particle has no syllable.
  LineWord rest = word;
  for (std::string_view prefix : {std::string_view("th'"), std::string_view("t'")}) {
    if (folded.size() > prefix.size() + 1 && folded.compare(0, prefix.size(), prefix) == 0) {
      rest.column += static_cast<int>(prefix.size());
      rest.text = word.text.substr(prefix.size());
      rest.folded = folded.substr(prefix.size());
      reading = readWord(rest, data);
      reading.word = word;
      return reading;
    }
  }

  // The accent of -èd is already folded away: "belovèd" is looked up as
  // "beloved".
  if (const std::vector<Pattern> patterns = lookUp(data, folded); !patterns.empty()) {
    double cost = 0;
    for (const Pattern& pattern : patterns) {
      addPattern(reading.variants, word, letters, pattern, cost);
      cost = kLaterPronunciation;
    }
  } else if (folded.find('\'') != std::string::npos && folded.find_first_not_of('\'') != std::string::npos &&
             trimmedQuotes(folded).find('\'') != std::string::npos) {
    // A contraction of the poet's own (heav'n, wand'ring, ev'ry): a syllable
    // a group of vowels, stressed as the letters suggest. It is a guess
    // unless a vowel in the apostrophe's place makes a word the dictionary
    // has (heaven, wandering, every).
    const std::string bare = trimmedQuotes(folded);
    const int count = static_cast<int>(guessedSyllableVowels(bare).size());
    reading.variants.push_back(variantOf(word, letters, guessedStress(bare, count), 0));
    reading.guessed = !contractionOfKnownWord(data, bare);
  } else {
    reading.guessed = true;
    const std::string bare = trimmedQuotes(folded);
    const int count = static_cast<int>(guessedSyllableVowels(bare).size());
    const std::string stress = guessedStress(bare, count);
    reading.variants.push_back(variantOf(word, letters, stress, 0));
    // The letters only guess where the stress falls: the line's metre may
    // put it on any other syllable, at a small cost (names most of all).
    for (std::size_t k = 0; k < stress.size() && stress.size() > 1; ++k) {
      if (stress[k] == '1') continue;
      std::string moved(stress.size(), '0');
      moved[k] = '1';
      reading.variants.push_back(variantOf(word, letters, moved, kGuessedStressMoved));
    }
  }

  if (word.soundedEd) {
    // -èd is a syllable of its own: the reading with the fewest syllables,
    // and one more, unstressed, on the è.
    auto shortest = std::min_element(reading.variants.begin(), reading.variants.end(),
                                     [](const WordVariant& a, const WordVariant& b) {
                                       return a.syllables.size() < b.syllables.size();
                                     });
    WordVariant sounded = *shortest;
    sounded.elision.clear();
    sounded.cost = 0;
    if (sounded.syllables.size() == 1) sounded.syllables[0].weight = Weight::Primary;
    sounded.syllables.push_back({Weight::Unstressed, word.column + static_cast<int>(word.text.size()) - 2});
    reading.variants = {sounded};
    return reading;
  }
  addUnmarkedSoundedEd(reading);
  keepCheapestDistinct(reading.variants);
  return reading;
}

}  // namespace lyra::metre
