#include "metre/GuessedSounds.h"

#include <algorithm>
#include <array>

namespace lyra::metre {

namespace {

bool isVowelAt(std::string_view w, std::size_t i) {
  const char c = w[i];
  if (c == 'a' || c == 'e' || c == 'i' || c == 'o') return true;
  // y is a vowel after a consonant (tyger, happy), a consonant at the
  // start of a word or a syllable (yet, beyond).
  // The u of qu is a consonant (quiet, queen).
  if (c == 'u') return !(i > 0 && w[i - 1] == 'q');
  if (c != 'y') return false;
  return i > 0 && !(i + 1 < w.size() && isVowelAt(w, i + 1));
}

bool endsWith(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

bool isConsonantAt(std::string_view w, std::size_t i) {
  return i < w.size() && w[i] >= 'a' && w[i] <= 'z' && !isVowelAt(w, i);
}

// Vowel pairs heard as two syllables (li-on, vi-o-la, du-el), except after
// the letters that make them one sound (nation, region, quiet's qu).
bool splitsInTwo(std::string_view w, std::size_t first) {
  const std::string_view pair = w.substr(first, 2);
  static constexpr std::array<std::string_view, 6> kPairs = {"ia", "io", "iu", "eo", "ua", "uo"};
  // -iet is heard in two (quiet, diet), -ie- mostly in one (field, friend).
  if (pair == "ie") return w.substr(first + 2, 1) == "t";
  if (std::find(kPairs.begin(), kPairs.end(), pair) == kPairs.end()) return false;
  const char before = first > 0 ? w[first - 1] : ' ';
  if (pair[0] == 'u' && (before == 'q' || before == 'g')) return false;
  if (pair[0] == 'i' && (before == 't' || before == 's' || before == 'c' || before == 'x' || before == 'g'))
    return false;
  return true;
}

}  // namespace

std::vector<int> guessedSyllableVowels(std::string_view w) {
  // A possessive adds no syllable of its own (luve's, as luve: the e
  // before it stays silent) but after a hissing sound (horse's, grace's).
  if (w.size() > 3 && w.substr(w.size() - 2) == "'s") {
    const std::string_view base = w.substr(0, w.size() - 2);
    const bool hissingE = base.size() >= 2 && base.back() == 'e' &&
                          std::string_view("sxzcg").find(base[base.size() - 2]) != std::string_view::npos;
    if (!hissingE) w = base;
  }
  std::vector<int> starts;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!isVowelAt(w, i)) continue;
    if (i == 0 || !isVowelAt(w, i - 1)) {
      starts.push_back(static_cast<int>(i));
    } else if (splitsInTwo(w, i - 1)) {
      starts.push_back(static_cast<int>(i));
    }
  }
  const auto dropLast = [&] {
    if (starts.size() > 1) starts.pop_back();
  };
  const std::size_t n = w.size();
  if (n >= 3 && endsWith(w, "ed") && starts.size() > 1 && starts.back() == static_cast<int>(n - 2)) {
    // -ed is heard only after t and d (wanted, faded); the -le of a word
    // like brindle keeps its syllable (brindled).
    const bool syllabicLe = w[n - 3] == 'l' && isConsonantAt(w, n - 4);
    if (w[n - 3] != 't' && w[n - 3] != 'd' && !syllabicLe) dropLast();
  } else if (n >= 3 && endsWith(w, "es") && starts.size() > 1 && starts.back() == static_cast<int>(n - 2)) {
    // -es is heard after a hissing sound (horses, boxes, judges, churches).
    const bool hissing = w[n - 3] == 's' || w[n - 3] == 'x' || w[n - 3] == 'z' || w[n - 3] == 'c' ||
                         w[n - 3] == 'g' || endsWith(w, "ches") || endsWith(w, "shes");
    const bool syllabicLe = w[n - 3] == 'l' && isConsonantAt(w, n - 4);  // tables
    if (!hissing && !syllabicLe) dropLast();
  } else if (n >= 3 && w[n - 1] == 'e' && starts.size() > 1 && starts.back() == static_cast<int>(n - 1) &&
             isConsonantAt(w, n - 2)) {
    // A final e is silent (stone, bride) except in a syllabic -le after a
    // consonant (little, table).
    const bool syllabicLe = w[n - 2] == 'l' && isConsonantAt(w, n - 3);
    if (!syllabicLe) dropLast();
  }
  if (starts.empty()) starts.push_back(0);
  return starts;
}

std::string guessedStress(std::string_view w, int syllables) {
  std::string stress(static_cast<std::size_t>(std::max(syllables, 1)), '0');
  if (syllables <= 1) {
    stress[0] = '1';
    return stress;
  }
  int stressed = 0;
  static constexpr std::array<std::string_view, 8> kLastStressed = {"ee", "eer", "ese", "ette",
                                                                    "oon", "aire", "esque", "ique"};
  static constexpr std::array<std::string_view, 10> kBeforeSuffix = {
      "tion", "sion", "cian", "ity", "ic", "ical", "ial", "ian", "ious", "eous"};
  static constexpr std::array<std::string_view, 12> kPrefixes = {
      "be", "de", "re", "con", "com", "dis", "ex", "pre", "pro", "mis", "per", "sub"};
  bool decided = false;
  for (std::string_view end : kLastStressed)
    if (endsWith(w, end)) {
      stressed = syllables - 1;
      decided = true;
    }
  for (std::string_view end : kBeforeSuffix) {
    if (decided || !endsWith(w, end)) continue;
    // -ic, -ity: the syllable before the ending; -ical: the one before that.
    const int endingSyllables = (end == "ical" || end == "ity") ? 2 : 1;
    stressed = std::max(0, syllables - 1 - endingSyllables);
    decided = true;
  }
  if (!decided) {
    for (std::string_view prefix : kPrefixes)
      if (w.size() > prefix.size() + 2 && w.substr(0, prefix.size()) == prefix) {
        stressed = 1;
        break;
      }
  }
  stress[static_cast<std::size_t>(std::min(stressed, syllables - 1))] = '1';
  return stress;
}

}  // namespace lyra::metre
