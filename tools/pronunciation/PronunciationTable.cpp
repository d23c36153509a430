/*
 * Builds one binary block from a pronouncing dictionary, the words of rhyme lists and sets of word
 * sources. addRhymeList must have filled the ListedRhymes map before buildPronunciationFile is
 * called with it. That function numbers the distinct stress patterns and rhyme groups, gives each
 * kept word an entry that refers to them by number, and then asks membersByKey for the words that
 * rhyme on each key. Members refer to words by entry number, so they can be gathered only once the
 * entries are final. Writing comes last: tables whose contents are not yet known are reserved as
 * zero bytes and filled in once the positions are settled.
 */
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

// A phone is a vowel when it ends in a digit, its stress mark: AH0 is one, NG is not. The cast
// matters because std::isdigit is undefined for negative char values.
bool isVowel(const std::string& phone) {
  return !phone.empty() && std::isdigit(static_cast<unsigned char>(phone.back()));
}

std::string withoutStress(const std::string& phone) {
  return isVowel(phone) ? phone.substr(0, phone.size() - 1) : phone;
}

std::string lowerCase(std::string word) {
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// Low byte first. Bits above the sixteenth are dropped silently, so callers must keep the value in
// range.
void putU16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Overwrites four bytes that must already exist in `out`; it never grows the string. It fills the
// places reserved earlier with zeros.
void setU32(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Blank lines inside the text come back as empty strings, and a last line without a newline is
// kept. A newline at the very end adds no extra line.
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

// A code that is not in the list gets the list's size, so it sorts after every known one.
int soundOrder(const std::string& sound) {
  const auto& codes = rhymelists::vowelSoundCodes();
  return static_cast<int>(std::find(codes.begin(), codes.end(), sound) - codes.begin());
}

}  // namespace

// A line starting with "-" opens a group, and the words of the lines below belong to it until the
// next such line. Anything before the first group is ignored.
void addRhymeList(ListedRhymes& listed, const std::string& sound, int rhymeType, const std::string& text) {
  std::string letters;
  bool inGroup = false;
  for (const std::string& line : linesOf(text)) {
    if (!line.empty() && line[0] == '-') {
      // In "-BL  as in table" the two spaces are at 3, so substr(1, 2) gives "BL". In "-  as in"
      // they are at 1, which gives empty letters, the open vowel. Without two spaces the whole
      // rest of the line is taken.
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
        // A word repeated in the same group is stored once. The order of adding is kept because
        // rhymeFor falls back on the first place.
        if (std::find(places.begin(), places.end(), rhyme) == places.end()) places.push_back(rhyme);
      }
      start = end + 1;
    }
  }
}

// Positions in `phones` are turned into syllable numbers through vowelAt. F L AW1 ER0 has its
// vowels at 2 and 3; ER0 is syllable 1 and stands straight after AW1, so bit 1 is set and elidable
// is 2.
SyllablePattern patternOf(const std::vector<std::string>& phones) {
  SyllablePattern pattern;
  std::vector<std::size_t> vowelAt;
  for (std::size_t i = 0; i < phones.size(); ++i)
    if (isVowel(phones[i])) vowelAt.push_back(i);
  // Syllables past kMaxSyllables are left out, so the stress fits the fixed-width field in the
  // file.
  for (std::size_t v = 0; v < vowelAt.size() && v < fmt::kMaxSyllables; ++v) {
    const std::size_t at = vowelAt[v];
    const char stress = phones[at].back();
    pattern.stress += stress;
    // The first syllable is never slurred. Skipping it also guarantees an earlier vowel, so
    // phones[at - 1] below is always in range.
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
    // Counts the phones from this vowel to the end: 2 for HH EH1 V AH0 N, 3 with a Z after it. A
    // longer ending, or a third phone other than Z or D, keeps the syllable.
    const std::size_t rest = phones.size() - at;
    const bool vEn = afterV && vowel == "AH" && at + 1 < phones.size() && phones[at + 1] == "N" &&
                     (rest == 2 || (rest == 3 && (phones[at + 2] == "Z" || phones[at + 2] == "D")));
    if (afterVowel || rBeforeVowel || vEn) pattern.elidable |= 1u << v;
  }
  return pattern;
}

// A listed group that matches any pronunciation returns at once. `ruled` only remembers the first
// group the rules gave, and is used when the word is not listed at all.
ListedRhyme rhymeFor(const std::string& word, const std::vector<std::vector<std::string>>& pronunciations,
                     const ListedRhymes& listed, const metre::WordOfReading& how) {
  const auto found = listed.find(word);
  const std::vector<ListedRhyme> none;
  const std::vector<ListedRhyme>& places = found == listed.end() ? none : found->second;
  std::optional<ListedRhyme> ruled;
  // A pronunciation may rhyme in more than one way (from its primary and
  // from a later secondary stress); the ways come in the generator's order.
  for (const auto& phones : pronunciations) {
    // Compares addresses, not contents, so only the first pronunciation counts as the usual one
    // even if a later one is equal to it. The loop variable must therefore stay a reference.
    const metre::WordOfReading reading = &phones == &pronunciations.front() ? how : metre::laterReading(how);
    for (const rhymelists::RhymeEntry& entry : rhymelists::analysePronunciation(word, phones, reading)) {
      if (entry.sounds.empty()) continue;
      for (const ListedRhyme& place : places)
        if (place.rhymeType == entry.rhymeType && place.letters == entry.groupLetters &&
            entry.sounds.count(place.sound) > 0)
          return place;
      if (!ruled) {
        // When an entry has several sounds, the one that comes first in vowelSoundCodes is chosen,
        // whatever order the sounds are held in.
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

// At least one letter is required, so a lone apostrophe is refused. Capitals, digits, dots and
// hyphens are refused too.
bool isKeptWord(const std::string& word) {
  if (word.empty() || !std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return false;
  return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

// Sorts by count, then level, then spelling, and takes the position as the rank: counts of 9000,
// 3000 and 2500 give ranks 0, 1 and 2.
std::map<std::string, unsigned> commonnessRanks(const rhymelists::Pronunciations& dictionary,
                                                const rhymelists::WordSources& sources) {
  std::map<std::string, int> levels;  // lower case, the lowest of its spellings
  for (const auto& [word, level] : sources.levels) {
    auto [it, added] = levels.emplace(lowerCase(word), level);
    if (!added) it->second = std::min(it->second, level);
  }
  std::set<std::string> listed;
  for (const auto& [word, rank] : sources.ranks) listed.insert(lowerCase(word));
  std::vector<std::tuple<long, int, std::string>> order;
  for (const auto& [word, pronunciations] : dictionary) {
    // A name is ranked by its capitalised spelling (June), a word by its own.
    std::string capitalised = word;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    // The larger of the two counts is used, not their sum.
    const long count = std::max(rhymelists::countOf(word, sources), rhymelists::countOf(capitalised, sources));
    const auto level = levels.find(word);
    if (count == 0 && level == levels.end() && listed.count(word) == 0) continue;
    // The count is negated so that an ascending sort puts the most heard word first. The word
    // itself comes last in the tuple, so ties always fall the same way.
    order.emplace_back(-count, level == levels.end() ? rhymelists::kUnlistedLevel : level->second, word);
  }
  std::sort(order.begin(), order.end());
  std::map<std::string, unsigned> ranks;
  // Ranks stop at kUnrankedWord - 1, so a very rare word is never mistaken for an unranked one;
  // words past that point share the last rank.
  for (std::size_t i = 0; i < order.size(); ++i)
    ranks[std::get<2>(order[i])] = static_cast<unsigned>(std::min<std::size_t>(i, fmt::kUnrankedWord - 1));
  return ranks;
}

namespace {

// The phone's byte in the file; none for what is no phone (a few entries
// of the dictionary carry a comment after their phones).
std::optional<unsigned> phoneByte(const std::string& phone) {
  const std::string bare = withoutStress(phone);
  // A consonant's byte is its index in kPhones. A vowel adds one stress unit for stress 0, two for
  // stress 1 and three for stress 2, so an unstressed vowel still differs from its bare index.
  for (unsigned i = 0; i < fmt::kPhoneCount; ++i)
    if (bare == fmt::kPhones[i]) return isVowel(phone) ? i + (phone.back() - '0' + 1) * fmt::kStressUnit : i;
  return std::nullopt;
}

// One word under one rhyme key. `word` is the number of its entry in the file, and the flags join
// what holds for the word with what holds for this reading.
struct Member {
  std::uint32_t word;
  unsigned rank, syllables, flags;
  // Fewest syllables first; of those the words heard so in their usual
  // reading first (nestle as "nes-lee" comes last), then the commonest.
  auto key() const { return std::make_tuple(syllables, (flags & fmt::kMemberLaterReading) != 0, rank, word); }
};

// Key text -> the words that rhyme on it: the words of the word lists the
// rhyme-list generator may offer, under the readings it lists them by.
std::map<std::string, std::vector<Member>> membersByKey(const rhymelists::Pronunciations& dictionary,
                                                        const rhymelists::WordSources& sources,
                                                        const std::map<std::string, std::uint32_t>& numbers,
                                                        const std::map<std::string, unsigned>& ranks) {
  std::map<std::string, std::vector<Member>> members;
  // Holds a word to one place under each key. The first reading that gives the key wins, and its
  // syllable count and flags are the ones kept.
  std::set<std::pair<std::string, std::uint32_t>> seen;
  for (const auto& [word, band] : sources.ranks) {
    if (!rhymelists::isOfferableWord(word, sources)) continue;
    const std::string lower = lowerCase(word);
    const auto number = numbers.find(lower);
    // A word without an entry has no number to refer to, so it cannot be a member.
    if (number == numbers.end()) continue;
    const auto rank = ranks.find(lower);
    unsigned flags = 0;
    // A name is shown as one (Nestle, heard as the brand, beside nestle).
    if (word != lower) flags |= fmt::kMemberName;
    if (sources.rudeWords.count(lower) > 0) flags |= fmt::kMemberRude;
    const metre::WordOfReading how = rhymelists::wordOfReadings(lower, dictionary);
    // Readings are looked up by the listed spelling, capital included, while number and rank go by
    // the lower-case word.
    for (const rhymelists::Reading& reading : rhymelists::readingsOf(word, dictionary, sources.ranks)) {
      const unsigned syllables =
          static_cast<unsigned>(std::count_if(reading.phones.begin(), reading.phones.end(), isVowel));
      const unsigned readingFlags = flags | (reading.alternate ? fmt::kMemberLaterReading : 0);
      for (const metre::RhymeClass& rhyme :
           metre::rhymeClassesOf(reading.phones, reading.alternate ? metre::laterReading(how) : how)) {
        if (!seen.emplace(rhyme.key, number->second).second) continue;
        members[rhyme.key].push_back(
            {number->second, rank == ranks.end() ? fmt::kUnrankedWord : rank->second, syllables, readingFlags});
      }
    }
  }
  for (auto& [key, words] : members)
    std::sort(words.begin(), words.end(), [](const Member& a, const Member& b) { return a.key() < b.key(); });
  return members;
}

}  // namespace

// The parts follow in this order: header, entry offsets, patterns, rhyme groups, entries, key
// table, members, key texts.
std::string buildPronunciationFile(const rhymelists::Pronunciations& dictionary, const ListedRhymes& listed,
                                   const rhymelists::WordSources& sources) {
  struct Entry {
    std::string word;
    std::vector<unsigned> patterns;
    unsigned rhyme = fmt::kNoRhyme;
    unsigned flags = 0;
    std::vector<std::string> readings;  // phone bytes of each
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
    Entry entry{word, {}, fmt::kNoRhyme, 0, {}};
    for (const auto& phones : pronunciations) {
      const SyllablePattern pattern = patternOf(phones);
      if (pattern.stress.empty()) continue;
      // The next free number is the size of the vector. emplace leaves an existing pattern alone,
      // so equal patterns share one number and the vector index always equals that number.
      auto [it, added] = patternNumbers.emplace(pattern, static_cast<unsigned>(patterns.size()));
      if (added) patterns.push_back(pattern);
      if (std::find(entry.patterns.begin(), entry.patterns.end(), it->second) == entry.patterns.end())
        entry.patterns.push_back(it->second);
    }
    // The number of patterns is written in one byte. A word whose pronunciations contain no vowel
    // has no pattern and gets no entry.
    if (entry.patterns.empty() || entry.patterns.size() > 255) continue;
    const metre::WordOfReading how = rhymelists::wordOfReadings(word, dictionary);
    entry.flags = (how.unstressedMonosyllable ? fmt::kFlagUnstressedMonosyllable : 0) |
                  (how.compound ? fmt::kFlagCompound : 0);
    for (const auto& phones : pronunciations) {
      // The length of a reading and the number of readings each take one byte, so what would not
      // fit is skipped.
      if (phones.size() > 255 || entry.readings.size() == 255) continue;
      // The first byte is held for the length, which is known only afterwards because phones
      // without a code are skipped. Five coded phones make six bytes, the first of them 5.
      std::string bytes(1, '\0');
      for (const std::string& phone : phones)
        if (const auto code = phoneByte(phone)) bytes += static_cast<char>(*code);
      bytes[0] = static_cast<char>(bytes.size() - 1);
      entry.readings.push_back(std::move(bytes));
    }
    const ListedRhyme rhyme = rhymeFor(word, pronunciations, listed, how);
    // Letters too long for the fixed field leave the word with kNoRhyme rather than with a
    // shortened group.
    if (!rhyme.sound.empty() && rhyme.letters.size() <= fmt::kMaxGroupLetters) {
      auto [it, added] = rhymeNumbers.emplace(std::make_tuple(rhyme.sound, rhyme.rhymeType, rhyme.letters),
                                              static_cast<unsigned>(rhymes.size()));
      if (added) rhymes.push_back(rhyme);
      entry.rhyme = it->second;
    }
    entries.push_back(std::move(entry));
  }
  // kNoRhyme itself must stay free, since a real group with that number would read as no rhyme.
  if (patterns.size() >= 0xFFFF || rhymes.size() >= fmt::kNoRhyme)
    throw std::runtime_error("too many patterns or rhymes for 16-bit numbers");
  std::map<std::string, std::uint32_t> numbers;
  // Numbers are positions in `entries`, so they are given only after the unwanted words have been
  // dropped.
  for (std::size_t i = 0; i < entries.size(); ++i) numbers[entries[i].word] = static_cast<std::uint32_t>(i);
  const auto members = membersByKey(dictionary, sources, numbers, commonnessRanks(dictionary, sources));

  std::string out(fmt::kMagic, sizeof fmt::kMagic);
  putU32(out, fmt::kVersion);
  putU32(out, static_cast<std::uint32_t>(entries.size()));
  putU32(out, static_cast<std::uint32_t>(patterns.size()));
  putU32(out, static_cast<std::uint32_t>(rhymes.size()));
  const std::size_t positions = out.size();
  // Room for seven 32-bit values, 28 bytes, which the setU32 calls at the end fill at positions +
  // 0 to positions + 24.
  out.append(12 + 16, '\0');
  const std::size_t offsetsPos = out.size();
  out.append(4 * entries.size(), '\0');
  const std::size_t patternsPos = out.size();
  for (const SyllablePattern& pattern : patterns) {
    // Each pattern record has the same size, so its place follows from its number. The stress is
    // padded with zeros, and the length byte tells how much of it counts.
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
    // A one-letter code such as "A" is padded with a space to keep the record size fixed.
    sound.resize(2, ' ');
    out += sound;
    out += static_cast<char>('0' + rhyme.rhymeType);
    out += '\0';
    std::string letters = rhyme.letters;
    letters.resize(fmt::kMaxGroupLetters, '\0');
    out += letters;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Offsets count from the start of the file. Entries vary in length, so a reader needs this
    // table to reach the n-th one.
    setU32(out, offsetsPos + 4 * i, static_cast<std::uint32_t>(out.size()));
    out += entries[i].word;
    out += '\0';
    out += static_cast<char>(entries[i].patterns.size());
    for (unsigned number : entries[i].patterns) putU16(out, number);
    putU16(out, entries[i].rhyme);
    out += static_cast<char>(entries[i].flags);
    out += static_cast<char>(entries[i].readings.size());
    for (const std::string& reading : entries[i].readings) out += reading;
  }
  std::size_t memberCount = 0;
  for (const auto& [key, words] : members) memberCount += words.size();
  const std::size_t keysPos = out.size();
  // The key table is reserved ahead of the members and texts it points to. Each record holds the
  // offset of the key's text, then at byte 4 the index of its first member.
  out.append(fmt::kKeySize * members.size(), '\0');
  const std::size_t membersPos = out.size();
  std::size_t key = 0, member = 0;
  for (const auto& [text, words] : members) {
    // Members of all keys stand in one run, so a key's words end where the next key's begin. Keys
    // with 3 and 2 words start at 0 and 3; the last one ends at memberCount.
    setU32(out, keysPos + fmt::kKeySize * key + 4, static_cast<std::uint32_t>(member));
    ++key;
    for (const Member& m : words) {
      putU32(out, m.word);
      putU16(out, m.rank);
      out += static_cast<char>(m.syllables);
      out += static_cast<char>(m.flags);
      ++member;
    }
  }
  // The second pass walks the same map in the same order, so each text offset lands in the record
  // that already holds that key's first member.
  key = 0;
  for (const auto& [text, words] : members) {
    setU32(out, keysPos + fmt::kKeySize * key++, static_cast<std::uint32_t>(out.size()));
    out += text;
    out += '\0';
  }
  setU32(out, positions, static_cast<std::uint32_t>(offsetsPos));
  setU32(out, positions + 4, static_cast<std::uint32_t>(patternsPos));
  setU32(out, positions + 8, static_cast<std::uint32_t>(rhymesPos));
  setU32(out, positions + 12, static_cast<std::uint32_t>(members.size()));
  setU32(out, positions + 16, static_cast<std::uint32_t>(keysPos));
  setU32(out, positions + 20, static_cast<std::uint32_t>(memberCount));
  setU32(out, positions + 24, static_cast<std::uint32_t>(membersPos));
  return out;
}

}  // namespace lyra::pronunciation
