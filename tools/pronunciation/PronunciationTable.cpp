#include "PronunciationTable.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <stdexcept>

#include "metre/PronunciationFormat.h"

namespace lyra::pronunciation {
namespace {

namespace fmt = lyra::metre::format;

bool isVowel(const std::string& phone) {
  return !phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()));
}

std::string withoutStress(const std::string& phone) {
  return isVowel(phone) ? phone.substr(0, phone.size() - 1) : phone;
}

void putU16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void setU32(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

int soundOrder(const std::string& sound) {
  const auto& codes = rhymelists::vowelSoundCodes();
  return static_cast<int>(std::find(codes.begin(), codes.end(), sound) - codes.begin());
}

}  // namespace

void addRhymeList(ListedRhymes& listed, const std::string& sound, int rhymeType, const std::string& text) {
  std::string letters;
  bool inGroup = false;
  for (const std::string& line : linesOf(text)) {
    if (!line.empty() && line[0] == '-') {
      const std::size_t pair = line.find("  ");
      letters = line.substr(1, pair == std::string::npos ? std::string::npos : pair - 1);
      inGroup = true;
      continue;
    }
    if (!inGroup) continue;
    std::size_t start = 0;
    while (start < line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      if (end > start) {
        ListedRhyme rhyme{sound, rhymeType, letters};
        // Names are listed with their capital (Nice); the dictionary and
        // F7 go by the lower-case word.
        std::string word = line.substr(start, end - start);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto& places = listed[word];
        if (std::find(places.begin(), places.end(), rhyme) == places.end()) places.push_back(rhyme);
      }
      start = end + 1;
    }
  }
}

SyllablePattern patternOf(const std::vector<std::string>& phones) {
  SyllablePattern pattern;
  std::vector<std::size_t> vowelAt;
  for (std::size_t i = 0; i < phones.size(); ++i)
    if (isVowel(phones[i])) vowelAt.push_back(i);
  for (std::size_t v = 0; v < vowelAt.size() && v < fmt::kMaxSyllables; ++v) {
    const std::size_t at = vowelAt[v];
    const char stress = phones[at].back();
    pattern.stress += stress;
    if (stress != '0' || v == 0) continue;
    const std::string vowel = withoutStress(phones[at]);
    const std::string before = withoutStress(phones[at - 1]);
    // -ing after a vowel keeps its syllable (flying, going), except in being
    // and seeing.
    const bool ingEnding = vowel == "IH" && at + 2 == phones.size() && phones[at + 1] == "NG";
    const bool afterVowel = isVowel(phones[at - 1]) && (!ingEnding || before == "IY");
    const bool rBeforeVowel = vowel == "ER" && at + 1 < phones.size() && isVowel(phones[at + 1]);
    // heaven, even, given, seven (and heavens, heaven's): the -en after a v.
    const bool afterV = before == "V" && at >= 2 && isVowel(phones[at - 2]);
    const std::size_t rest = phones.size() - at;
    const bool vEn = afterV && vowel == "AH" && at + 1 < phones.size() && phones[at + 1] == "N" &&
                     (rest == 2 || (rest == 3 && (phones[at + 2] == "Z" || phones[at + 2] == "D")));
    if (afterVowel || rBeforeVowel || vEn) pattern.elidable |= 1u << v;
  }
  return pattern;
}

ListedRhyme rhymeFor(const std::string& word, const std::vector<std::vector<std::string>>& pronunciations,
                     const ListedRhymes& listed) {
  const auto found = listed.find(word);
  const std::vector<ListedRhyme> none;
  const std::vector<ListedRhyme>& places = found == listed.end() ? none : found->second;
  std::optional<ListedRhyme> ruled;
  // A pronunciation may rhyme in more than one way (from its primary and
  // from a later secondary stress); the ways come in the generator's order.
  for (const auto& phones : pronunciations) {
    for (const rhymelists::RhymeEntry& entry : rhymelists::analysePronunciation(word, phones)) {
      if (entry.sounds.empty()) continue;
      for (const ListedRhyme& place : places)
        if (place.rhymeType == entry.rhymeType && place.letters == entry.groupLetters &&
            entry.sounds.count(place.sound) > 0)
          return place;
      if (!ruled) {
        std::string first = *entry.sounds.begin();
        for (const std::string& sound : entry.sounds)
          if (soundOrder(sound) < soundOrder(first)) first = sound;
        ruled = ListedRhyme{first, entry.rhymeType, entry.groupLetters};
      }
    }
  }
  if (!places.empty()) return places.front();
  return ruled ? *ruled : ListedRhyme{};
}

bool isKeptWord(const std::string& word) {
  if (word.empty() || !std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return false;
  return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

std::string buildPronunciationFile(const rhymelists::Pronunciations& dictionary, const ListedRhymes& listed) {
  struct Entry {
    std::string word;
    std::vector<unsigned> patterns;
    unsigned rhyme = fmt::kNoRhyme;
  };
  std::map<SyllablePattern, unsigned> patternNumbers;
  std::vector<SyllablePattern> patterns;
  std::map<std::tuple<std::string, int, std::string>, unsigned> rhymeNumbers;
  std::vector<ListedRhyme> rhymes;
  std::vector<Entry> entries;
  // The dictionary is a std::map: its words come in byte order, which is
  // the order the reader's binary search expects.
  for (const auto& [word, pronunciations] : dictionary) {
    if (!isKeptWord(word)) continue;
    Entry entry{word, {}, fmt::kNoRhyme};
    for (const auto& phones : pronunciations) {
      const SyllablePattern pattern = patternOf(phones);
      if (pattern.stress.empty()) continue;
      auto [it, added] = patternNumbers.emplace(pattern, static_cast<unsigned>(patterns.size()));
      if (added) patterns.push_back(pattern);
      if (std::find(entry.patterns.begin(), entry.patterns.end(), it->second) == entry.patterns.end())
        entry.patterns.push_back(it->second);
    }
    if (entry.patterns.empty() || entry.patterns.size() > 255) continue;
    const ListedRhyme rhyme = rhymeFor(word, pronunciations, listed);
    if (!rhyme.sound.empty() && rhyme.letters.size() <= fmt::kMaxGroupLetters) {
      auto [it, added] = rhymeNumbers.emplace(std::make_tuple(rhyme.sound, rhyme.rhymeType, rhyme.letters),
                                              static_cast<unsigned>(rhymes.size()));
      if (added) rhymes.push_back(rhyme);
      entry.rhyme = it->second;
    }
    entries.push_back(std::move(entry));
  }
  if (patterns.size() >= 0xFFFF || rhymes.size() >= fmt::kNoRhyme)
    throw std::runtime_error("too many patterns or rhymes for 16-bit numbers");

  std::string out(fmt::kMagic, sizeof fmt::kMagic);
  putU32(out, fmt::kVersion);
  putU32(out, static_cast<std::uint32_t>(entries.size()));
  putU32(out, static_cast<std::uint32_t>(patterns.size()));
  putU32(out, static_cast<std::uint32_t>(rhymes.size()));
  const std::size_t positions = out.size();
  out.append(12, '\0');
  const std::size_t offsetsPos = out.size();
  out.append(4 * entries.size(), '\0');
  const std::size_t patternsPos = out.size();
  for (const SyllablePattern& pattern : patterns) {
    out += static_cast<char>(pattern.stress.size());
    out += '\0';
    putU16(out, pattern.elidable);
    std::string stress = pattern.stress;
    stress.resize(fmt::kMaxSyllables, '\0');
    out += stress;
  }
  const std::size_t rhymesPos = out.size();
  for (const ListedRhyme& rhyme : rhymes) {
    std::string sound = rhyme.sound;
    sound.resize(2, ' ');
    out += sound;
    out += static_cast<char>('0' + rhyme.rhymeType);
    out += '\0';
    std::string letters = rhyme.letters;
    letters.resize(fmt::kMaxGroupLetters, '\0');
    out += letters;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    setU32(out, offsetsPos + 4 * i, static_cast<std::uint32_t>(out.size()));
    out += entries[i].word;
    out += '\0';
    out += static_cast<char>(entries[i].patterns.size());
    for (unsigned number : entries[i].patterns) putU16(out, number);
    putU16(out, entries[i].rhyme);
  }
  setU32(out, positions, static_cast<std::uint32_t>(offsetsPos));
  setU32(out, positions + 4, static_cast<std::uint32_t>(patternsPos));
  setU32(out, positions + 8, static_cast<std::uint32_t>(rhymesPos));
  return out;
}

}  // namespace lyra::pronunciation
