#include "metre/PronunciationData.h"

#include <cstdint>
#include <cstring>

#include "metre/PronunciationFormat.h"
#include "state/ErrorKind.h"

namespace lyra::metre {

namespace {

// The text of a fixed field padded with 0 bytes.
std::string_view padded(std::string_view field) {
  const std::size_t end = field.find('\0');
  return end == std::string_view::npos ? field : field.substr(0, end);
}

}  // namespace

void PronunciationData::damaged(const char* what) const {
  throw ProgramError(ErrorKind::DiskMediaError, std::string("pronunciation data: ") + what, path_);
}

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
  // Each table must lie wholly inside the file; entries are checked as
  // they are read.
  const auto fits = [&](std::size_t pos, std::size_t count, std::size_t size) {
    return pos <= bytes.size() && count <= (bytes.size() - pos) / size;
  };
  if (!fits(offsetsPos_, wordCount_, 4) || !fits(patternsPos_, patternCount_, format::kPatternSize) ||
      !fits(rhymesPos_, rhymeCount_, format::kRhymeSize))
    damaged("tables past the end");
}

std::string_view PronunciationData::entryName(std::size_t index) const {
  const std::size_t at = u32At(offsetsPos_ + 4 * index);
  if (at >= bytes_.size()) damaged("entry past the end");
  const std::size_t end = bytes_.find('\0', at);
  if (end == std::string_view::npos) damaged("unended entry");
  return bytes_.substr(at, end - at);
}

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
  std::string sound(field.substr(0, 2));
  if (sound[1] == ' ') sound.pop_back();
  return {sound, std::string(1, field[2]), std::string(padded(field.substr(4)))};
}

std::optional<WordSounds> PronunciationData::find(std::string_view word) const {
  std::size_t low = 0, high = wordCount_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::string_view name = entryName(middle);
    const int order = name.compare(word);
    if (order < 0) {
      low = middle + 1;
      continue;
    }
    if (order > 0) {
      high = middle;
      continue;
    }
    std::size_t at = static_cast<std::size_t>(name.data() - bytes_.data()) + name.size() + 1;
    const unsigned count = u8At(at++);
    WordSounds sounds;
    for (unsigned i = 0; i < count; ++i, at += 2) sounds.patterns.push_back(pattern(u16At(at)));
    const unsigned rhymeNumber = u16At(at);
    if (rhymeNumber != format::kNoRhyme) sounds.rhyme = rhyme(rhymeNumber);
    return sounds;
  }
  return std::nullopt;
}

const PronunciationData& LazyPronunciations::get(const std::string& programDir) {
  if (!data_) {
    const std::string path = programDir + format::kFileName;
    auto file = std::make_unique<MappedFile>(path);
    data_ = std::make_unique<PronunciationData>(file->bytes(), path);
    file_ = std::move(file);
  }
  return *data_;
}

}  // namespace lyra::metre
