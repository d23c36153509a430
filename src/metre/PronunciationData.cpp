/*
 * Reads words, stress patterns, rhymes and rhyme keys straight out of the file's bytes. The
 * constructor checks the header and that each table fits; offsets and numbers found inside the
 * tables are checked as a lookup meets them, and damaged() throws on a bad one. Word lookups go
 * through entryOf, a binary search whose result is the offset where find and readings begin to
 * decode. Rhyme lookups go from findKey to membersOf. LazyPronunciations owns the mapping beneath
 * all this, so string views handed out here last only until its release().
 */
#include "metre/PronunciationData.h"

#include <cstdint>
#include <cstring>

#include "metre/PronunciationFormat.h"
#include "state/ErrorKind.h"

namespace lyra::metre {

namespace {

// The text of a fixed field padded with 0 bytes.
std::string_view padded(std::string_view field) {
  // A field filled to its last byte has no 0 and is taken whole.
  const std::size_t end = field.find('\0');
  return end == std::string_view::npos ? field : field.substr(0, end);
}

}  // namespace

void PronunciationData::damaged(const char* what) const {
  throw ProgramError(ErrorKind::DiskMediaError, std::string("pronunciation data: ") + what, path_);
}

// Put together byte by byte, lowest first, so neither alignment nor the machine's byte order
// matters: 01 02 00 00 gives 513. The top byte is widened before its shift, which could otherwise
// reach an int's sign bit.
std::uint32_t PronunciationData::u32At(std::size_t at) const {
  if (at + 4 > bytes_.size()) damaged("read past the end");
  const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

unsigned PronunciationData::u16At(std::size_t at) const {
  if (at + 2 > bytes_.size()) damaged("read past the end");
  const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
  return p[0] | (p[1] << 8);
}

unsigned PronunciationData::u8At(std::size_t at) const {
  if (at >= bytes_.size()) damaged("read past the end");
  return static_cast<unsigned char>(bytes_[at]);
}

PronunciationData::PronunciationData(std::string_view bytes, std::string path)
    : bytes_(bytes), path_(std::move(path)) {
  if (bytes.size() < format::kHeaderSize || std::memcmp(bytes.data(), format::kMagic, 8) != 0)
    damaged("not a pronunciation data file");
  if (u32At(8) != format::kVersion) damaged("unknown version");
  wordCount_ = u32At(12);
  patternCount_ = u32At(16);
  rhymeCount_ = u32At(20);
  offsetsPos_ = u32At(24);
  patternsPos_ = u32At(28);
  rhymesPos_ = u32At(32);
  keyCount_ = u32At(36);
  keysPos_ = u32At(40);
  memberCount_ = u32At(44);
  membersPos_ = u32At(48);
  // Each table must lie wholly inside the file; entries are checked as
  // they are read.
  const auto fits = [&](std::size_t pos, std::size_t count, std::size_t size) {
    return pos <= bytes.size() && count <= (bytes.size() - pos) / size;
  };
  if (!fits(offsetsPos_, wordCount_, 4) || !fits(patternsPos_, patternCount_, format::kPatternSize) ||
      !fits(rhymesPos_, rhymeCount_, format::kRhymeSize) || !fits(keysPos_, keyCount_, format::kKeySize) ||
      !fits(membersPos_, memberCount_, format::kMemberSize))
    damaged("tables past the end");
}

// Does not check index against the table: entryOf stays below wordCount_ by its search bounds, and
// membersOf tests the number first.
std::string_view PronunciationData::entryName(std::size_t index) const {
  const std::size_t at = u32At(offsetsPos_ + 4 * index);
  if (at >= bytes_.size()) damaged("entry past the end");
  const std::size_t end = bytes_.find('\0', at);
  if (end == std::string_view::npos) damaged("unended entry");
  return bytes_.substr(at, end - at);
}

// A record holds the syllable count at byte 0, the elidable bits at 2 and the stress digits from
// 4. The stress returned is a view into the file's bytes, not a copy.
StressPattern PronunciationData::pattern(unsigned number) const {
  if (number >= patternCount_) damaged("pattern number out of range");
  const std::size_t at = patternsPos_ + std::size_t{number} * format::kPatternSize;
  const unsigned syllables = u8At(at);
  if (syllables > format::kMaxSyllables) damaged("pattern too long");
  return {bytes_.substr(at + 4, syllables), u16At(at + 2)};
}

WordRhyme PronunciationData::rhyme(unsigned number) const {
  if (number >= rhymeCount_) damaged("rhyme number out of range");
  const std::string_view field = bytes_.substr(rhymesPos_ + std::size_t{number} * format::kRhymeSize,
                                               format::kRhymeSize);
  // The sound code takes two bytes, a one-letter code being filled out with a blank that is
  // dropped here.
  std::string sound(field.substr(0, 2));
  if (sound[1] == ' ') sound.pop_back();
  return {sound, std::string(1, field[2]), std::string(padded(field.substr(4)))};
}

// Needs the names sorted by byte value, the order compare() uses. The result is the offset just
// past the name's closing 0, where the entry's pattern count stands.
std::optional<std::size_t> PronunciationData::entryOf(std::string_view word) const {
  std::size_t low = 0, high = wordCount_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::string_view name = entryName(middle);
    const int order = name.compare(word);
    if (order < 0)
      low = middle + 1;
    else if (order > 0)
      high = middle;
    else
      return static_cast<std::size_t>(name.data() - bytes_.data()) + name.size() + 1;
  }
  return std::nullopt;
}

// After a failure, calls return null until release() clears lookedFor_. get() does not look at
// these flags and tries the mapping again at each call while nothing is loaded.
const PronunciationData* LazyPronunciations::ifPresent(const std::string& programDir) {
  if (!lookedFor_) {
    lookedFor_ = true;
    unusable_ = !readableFileExists(programDir + format::kFileName);
    if (unusable_) return nullptr;
    // Marked unusable until it is mapped: should mapping fail, the error
    // is raised this once only.
    unusable_ = true;
    get(programDir);
    unusable_ = false;
  }
  return unusable_ ? nullptr : &get(programDir);
}

std::optional<WordSounds> PronunciationData::find(std::string_view word) const {
  const std::optional<std::size_t> entry = entryOf(word);
  if (!entry) return std::nullopt;
  std::size_t at = *entry;
  const unsigned count = u8At(at++);
  WordSounds sounds;
  // The step of 2 per pattern number leaves `at` on the rhyme number once the loop ends.
  for (unsigned i = 0; i < count; ++i, at += 2) sounds.patterns.push_back(pattern(u16At(at)));
  const unsigned rhymeNumber = u16At(at);
  if (rhymeNumber != format::kNoRhyme) sounds.rhyme = rhyme(rhymeNumber);
  return sounds;
}

std::optional<WordReadings> PronunciationData::readings(std::string_view word) const {
  const std::optional<std::size_t> entry = entryOf(word);
  if (!entry) return std::nullopt;
  std::size_t at = *entry;
  // Passes over what find decodes: the count byte, two bytes for each pattern and two for the
  // rhyme, so 7 bytes for a word with two patterns.
  at += 1 + 2 * std::size_t{u8At(at)} + 2;  // the patterns and the rhyme group
  const unsigned flags = u8At(at++);
  WordReadings readings;
  readings.word.unstressedMonosyllable = (flags & format::kFlagUnstressedMonosyllable) != 0;
  readings.word.compound = (flags & format::kFlagCompound) != 0;
  const unsigned count = u8At(at++);
  for (unsigned r = 0; r < count; ++r) {
    const unsigned phones = u8At(at++);
    std::vector<std::string> reading;
    for (unsigned p = 0; p < phones; ++p) {
      const unsigned code = u8At(at++);
      // One byte carries both phone and stress. Stress 0 means no digit is written, and 1 to 3
      // become '0' to '2', so "AY1" is stored with stress 2.
      const unsigned phone = code % format::kStressUnit, stress = code / format::kStressUnit;
      if (phone >= format::kPhoneCount) damaged("unknown phone");
      std::string text = format::kPhones[phone];
      if (stress > 0) text += static_cast<char>('0' + stress - 1);
      reading.push_back(std::move(text));
    }
    readings.phones.push_back(std::move(reading));
  }
  return readings;
}

std::string_view PronunciationData::keyAt(std::size_t index) const {
  if (index >= keyCount_) damaged("key number out of range");
  const std::size_t at = u32At(keysPos_ + format::kKeySize * index);
  if (at >= bytes_.size()) damaged("key past the end");
  const std::size_t end = bytes_.find('\0', at);
  if (end == std::string_view::npos) damaged("unended key");
  return bytes_.substr(at, end - at);
}

// A key record holds its name's offset and, 4 bytes on, the number of its first member. The index
// one past the last key gives memberCount_, which closes the last key's run.
std::size_t PronunciationData::memberStart(std::size_t keyIndex) const {
  if (keyIndex >= keyCount_) return memberCount_;
  const std::size_t start = u32At(keysPos_ + format::kKeySize * keyIndex + 4);
  if (start > memberCount_) damaged("member number out of range");
  return start;
}

std::size_t PronunciationData::findKey(std::string_view key) const {
  std::size_t low = 0, high = keyCount_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = keyAt(middle).compare(key);
    if (order == 0) return middle;
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  // membersOf answers this value with an empty list, so the two can be chained without a test
  // between.
  return keyCount_;
}

std::vector<RhymeMember> PronunciationData::membersOf(std::size_t keyIndex) const {
  std::vector<RhymeMember> members;
  if (keyIndex >= keyCount_) return members;
  // A key's members run up to the next key's first: starts of 10 and 14 give members 10 to 13.
  const std::size_t first = memberStart(keyIndex), end = memberStart(keyIndex + 1);
  for (std::size_t m = first; m < end; ++m) {
    const std::size_t at = membersPos_ + format::kMemberSize * m;
    const std::size_t word = u32At(at);
    if (word >= wordCount_) damaged("member word out of range");
    const unsigned flags = u8At(at + 7);
    members.push_back({entryName(word), u16At(at + 4), u8At(at + 6),
                       (flags & format::kMemberName) != 0, (flags & format::kMemberRude) != 0});
  }
  return members;
}

const PronunciationData& LazyPronunciations::get(const std::string& programDir) {
  if (!data_) {
    const std::string path = programDir + format::kFileName;
    // Kept in a local until the data has passed its checks: if either step throws, both members
    // stay empty and a later call starts afresh. Moving the pointer leaves the MappedFile object
    // where it is, so the bytes the data views stay valid. Once loaded, programDir is no longer
    // looked at.
    auto file = std::make_unique<MappedFile>(path);
    data_ = std::make_unique<PronunciationData>(file->bytes(), path);
    file_ = std::move(file);
  }
  return *data_;
}

}  // namespace lyra::metre
