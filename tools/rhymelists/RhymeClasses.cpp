// The rhyme classes of a pronunciation, the letters of its group and the
// vowel-sound files it goes to.

#include <algorithm>
#include <cctype>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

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

}  // namespace

std::string stripStress(std::string phone) {
  if (!phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()))) phone.pop_back();
  return phone;
}

const std::vector<std::string>& vowelSoundCodes() {
  static const std::vector<std::string> kCodes = {"A",  "AH", "AT", "E",  "EH", "I",  "IT", "O",
                                                  "OB", "OO", "OY", "OW", "U",  "UP", "UR"};
  return kCodes;
}

std::vector<RhymeClass> rhymeClassesOf(const std::vector<std::string>& phones, const metre::WordOfReading& word) {
  std::vector<RhymeClass> classes = metre::rhymeClassesOf(phones, word);
  classes.erase(std::remove_if(classes.begin(), classes.end(), [](const RhymeClass& rhyme) { return rhyme.rhymeType > 3; }),
                classes.end());
  return classes;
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

}  // namespace lyra::rhymelists
