#include "metre/ReadableSounds.h"

#include <cctype>
#include <map>

namespace lyra::metre {

namespace {

bool isVowel(const std::string& phone) {
  return !phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()));
}

std::string bare(const std::string& phone) { return isVowel(phone) ? phone.substr(0, phone.size() - 1) : phone; }

// The letters a reader would sound as the phone; the vowel of "sky" is
// "y" after a consonant and "eye" at the start of a syllable.
std::string lettersOf(const std::string& phone, bool afterConsonant) {
  static const std::map<std::string, std::string> kLetters = {
      {"AA", "ah"}, {"AE", "a"},  {"AH", "uh"}, {"AO", "aw"}, {"AW", "ow"}, {"EH", "e"},   {"ER", "ur"},
      {"EY", "ay"}, {"IH", "i"},  {"IY", "ee"}, {"OW", "oh"}, {"OY", "oy"}, {"UH", "uu"},  {"UW", "oo"},
      {"B", "b"},   {"CH", "ch"}, {"D", "d"},   {"DH", "th"}, {"F", "f"},   {"G", "g"},    {"HH", "h"},
      {"JH", "j"},  {"K", "k"},   {"L", "l"},   {"M", "m"},   {"N", "n"},   {"NG", "ng"},  {"P", "p"},
      {"R", "r"},   {"S", "s"},   {"SH", "sh"}, {"T", "t"},   {"TH", "th"}, {"V", "v"},    {"W", "w"},
      {"Y", "y"},   {"Z", "z"},   {"ZH", "zh"}};
  const std::string sound = bare(phone);
  if (sound == "AY") return afterConsonant ? "y" : "eye";
  const auto found = kLetters.find(sound);
  return found == kLetters.end() ? std::string() : found->second;
}

}  // namespace

std::string readableSounds(const std::vector<std::string>& phones) {
  std::vector<std::size_t> vowels;
  for (std::size_t i = 0; i < phones.size(); ++i)
    if (isVowel(phones[i])) vowels.push_back(i);
  // Where each syllable after the first starts: a lone consonant between
  // two vowels opens the next syllable, of two or more the first closes
  // the syllable before (re-mem-ber).
  std::vector<std::size_t> starts;
  for (std::size_t v = 1; v < vowels.size(); ++v) {
    const std::size_t between = vowels[v] - vowels[v - 1] - 1;
    starts.push_back(between <= 1 ? vowels[v] - between : vowels[v - 1] + 2);
  }
  std::string out;
  std::size_t syllable = 0;
  bool stressed = false, afterConsonant = false;
  std::string part;
  const auto close = [&] {
    if (stressed)
      for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out += (out.empty() ? "" : "-") + part;
    part.clear();
    stressed = afterConsonant = false;
  };
  for (std::size_t i = 0; i < phones.size(); ++i) {
    if (syllable < starts.size() && i == starts[syllable]) {
      close();
      ++syllable;
    }
    if (isVowel(phones[i]) && phones[i].back() == '1') stressed = true;
    part += lettersOf(phones[i], afterConsonant);
    afterConsonant = !isVowel(phones[i]);
  }
  close();
  return out;
}

std::string stressDescription(const std::vector<std::string>& phones) {
  std::string marks;
  for (const std::string& phone : phones) {
    if (!isVowel(phone)) continue;
    if (!marks.empty()) marks += ' ';
    marks += phone.back() == '1' ? '/' : phone.back() == '2' ? '`' : 'x';
  }
  if (marks.size() == 1) return marks == "x" ? "1 syllable, unstressed" : "1 syllable, stressed";
  return std::to_string((marks.size() + 1) / 2) + " syllables, " + marks;
}

}  // namespace lyra::metre
