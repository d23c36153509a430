#include "metre/LineEndRhyme.h"

#include <algorithm>
#include <array>
#include <utility>

#include "metre/GuessedSounds.h"
#include "metre/LineWords.h"
#include "metre/PronunciationData.h"
#include "metre/RhymeKey.h"

namespace lyra::metre {

namespace {

constexpr int kClosestNearRhymes = 80;

std::string withoutQuotes(std::string word) {
  while (!word.empty() && word.back() == '\'') word.pop_back();
  while (!word.empty() && word.front() == '\'') word.erase(0, 1);
  return word;
}

// The dictionary's rhyme of the word, or of the form it is written for:
// dimm'd for dimmed, o'er for over's last sound is not tried (the data
// lists o'er itself), a possessive for its word.
std::optional<WordRhyme> listedRhyme(const PronunciationData& data, const std::string& word) {
  const auto rhymeOf = [&](const std::string& form) -> std::optional<WordRhyme> {
    if (auto sounds = data.find(form)) return sounds->rhyme;
    return std::nullopt;
  };
  if (auto found = rhymeOf(word)) return found;
  const std::size_t n = word.size();
  if (n > 2 && word.compare(n - 2, 2, "'d") == 0) {
    if (auto found = rhymeOf(word.substr(0, n - 2) + "ed")) return found;
    if (auto found = rhymeOf(word.substr(0, n - 2) + "d")) return found;
  }
  if (n > 2 && word.compare(n - 2, 2, "'s") == 0) return rhymeOf(word.substr(0, n - 2));
  return std::nullopt;
}

// From the last vowel group to the end ("florbix": "ix"), a silent final e
// kept with its vowel ("stone": "one").
std::string spelledEnding(const std::string& word) {
  const std::vector<int> vowels = guessedSyllableVowels(word);
  return word.substr(static_cast<std::size_t>(vowels.back()));
}

// Closing letters with voiced consonants taken as their voiceless pairs.
std::string unvoiced(std::string_view letters) {
  std::string out;
  for (char c : letters) {
    switch (c) {
      case 'B': out += 'P'; break;
      case 'D': out += 'T'; break;
      case 'G': out += 'K'; break;
      case 'V': out += 'F'; break;
      case 'Z': out += 'S'; break;
      case 'J': out += "CH"; break;
      default: out += c;
    }
  }
  return out;
}

// One more or one fewer closing letter (band, ban), or a voiced letter for
// its voiceless pair (sent, send; bed, bet).
bool closeConsonants(std::string_view a, std::string_view b) {
  const std::string ua = unvoiced(a), ub = unvoiced(b);
  if (ua == ub) return true;
  const std::string& longer = ua.size() > ub.size() ? ua : ub;
  const std::string& shorter = ua.size() > ub.size() ? ub : ua;
  // An open vowel against a closed one (day, date) is no near rhyme.
  if (shorter.empty() || longer.size() != shorter.size() + 1) return false;
  for (std::size_t cut = 0; cut < longer.size(); ++cut)
    if (longer.substr(0, cut) + longer.substr(cut + 1) == shorter) return true;
  return false;
}

// Vowel sounds a verse ear takes as neighbours in a slant rhyme.
bool closeVowels(std::string_view a, std::string_view b) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNeighbours{{
      {"A", "EH"}, {"AT", "EH"}, {"EH", "IT"}, {"IT", "E"}, {"AH", "OB"}, {"OB", "UP"},
      {"UP", "UR"}, {"O", "OB"}, {"OO", "U"}, {"O", "OW"}, {"AT", "AH"}}};
  for (const auto& [x, y] : kNeighbours)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  return false;
}

// A single rhyme's group as the phones of its rhyme key: the vowel sound's
// dictionary vowel, then its closing letters' consonants ("EH", "NT":
// "EH N T"). Nothing for a code or a letter it does not know.
std::optional<std::string> phoneKeyOf(const LineEndRhyme& rhyme) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kVowels{{
      {"A", "EY"}, {"AH", "AA"}, {"AT", "AE"}, {"E", "IY"}, {"EH", "EH"}, {"I", "AY"}, {"IT", "IH"}, {"O", "OW"},
      {"OB", "AO"}, {"OO", "UW"}, {"OY", "OY"}, {"OW", "AW"}, {"U", "UW"}, {"UP", "AH"}, {"UR", "ER"}}};
  const auto vowel = std::find_if(kVowels.begin(), kVowels.end(), [&](const auto& v) { return v.first == rhyme.sound; });
  if (vowel == kVowels.end()) return std::nullopt;
  std::string key(vowel->second);
  const std::string_view letters = rhyme.letters;
  for (std::size_t i = 0; i < letters.size();) {
    const std::string_view pair = letters.substr(i, 2);
    if (pair == "CH" || pair == "SH" || pair == "TH" || pair == "NG" || pair == "ZH") {
      key += " " + std::string(pair);
      i += 2;
      continue;
    }
    const char c = letters[i++];
    if (c == 'J') {
      key += " JH";
    } else if (std::string_view("BDFGKLMNPRSTVZ").find(c) != std::string_view::npos) {
      key += ' ';
      key += c;
    } else {
      return std::nullopt;
    }
  }
  return key;
}

}  // namespace

std::optional<LineEndRhyme> lineEndRhyme(std::string_view line, const PronunciationData* data) {
  const std::vector<LineWord> words = wordsOf(line);
  if (words.empty()) return std::nullopt;
  const std::string word = withoutQuotes(words.back().folded);
  if (word.empty()) return std::nullopt;
  if (data) {
    if (auto listed = listedRhyme(*data, word)) return LineEndRhyme{listed->sound, listed->rhymeType, listed->letters};
    // Listed without a rhyme of its own: its spelling stands in.
  }
  return LineEndRhyme{"", "", spelledEnding(word)};
}

RhymeMatch rhymeMatch(const LineEndRhyme& a, const LineEndRhyme& b) {
  if (a == b) return RhymeMatch::Perfect;
  if (a.sound.empty() || b.sound.empty() || a.type != b.type) return RhymeMatch::None;
  // Single rhymes are weighed sound by sound by the rhyme-key service;
  // only the closest of its near rhymes count in a scheme (time, mine;
  // sent, end), else most lines of a stanza would nearly rhyme with one
  // another (fire, lie; strong, hang). Longer rhymes go by their groups'
  // vowel and letters.
  if (a.type == "1") {
    const std::optional<std::string> keyA = phoneKeyOf(a), keyB = phoneKeyOf(b);
    if (keyA && keyB) return nearRhymeOf(*keyA, *keyB).closeness >= kClosestNearRhymes ? RhymeMatch::Near : RhymeMatch::None;
  }
  if (a.sound == b.sound && closeConsonants(a.letters, b.letters)) return RhymeMatch::Near;
  if (a.letters == b.letters && !a.letters.empty() && closeVowels(a.sound, b.sound)) return RhymeMatch::Near;
  return RhymeMatch::None;
}

}  // namespace lyra::metre
