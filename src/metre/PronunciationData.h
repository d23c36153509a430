#pragma once
// The pronunciation data file as the scansion and F7 read it: looked up in
// place, without decoding it first (see PronunciationFormat.h). A damaged
// file raises kind 72, naming the file, when a read would run past its end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metre/RhymeKey.h"
#include "platform/files/MappedFile.h"

namespace lyra::metre {

// The stress of each syllable of one pronunciation: '1' primary, '2'
// secondary, '0' none; bit i of `elidable` marks a syllable that verse may
// slur away (flower as one syllable).
struct StressPattern {
  std::string_view stress;
  unsigned elidable = 0;
};

// Where the rhyme finder lists a word.
struct WordRhyme {
  std::string sound;      // vowel-sound code, "AH"
  std::string rhymeType;  // "1", "2" or "3"
  std::string letters;    // group letters, "BL"; empty for the open vowel
};

struct WordSounds {
  std::vector<StressPattern> patterns;  // the usual pronunciation first
  std::optional<WordRhyme> rhyme;
};

// The dictionary's pronunciations of a word, with what the rhyme rule
// needs to know of the word besides.
struct WordReadings {
  std::vector<std::vector<std::string>> phones;  // {"S", "K", "AY1", "Z"}, the usual one first
  WordOfReading word;
};

// A word that rhymes on a key.
struct RhymeMember {
  std::string_view word;  // lower case, as the data has it
  unsigned rank = 0;      // commonness: 0 the commonest word
  unsigned syllables = 0;
  bool name = false;      // written with a capital (June)
  bool rude = false;      // on the reviewed list of rude words
};

class PronunciationData {
 public:
  // Checks the header and the tables' places; `bytes` must outlive it.
  // `path` is where they came from, for the error that damage raises.
  explicit PronunciationData(std::string_view bytes, std::string path = {});

  // `word` in lower case ("heaven", "'tis"); nothing when it is not listed.
  std::optional<WordSounds> find(std::string_view word) const;
  std::size_t wordCount() const { return wordCount_; }

  // The phones of each pronunciation of `word`; nothing when it is not listed.
  std::optional<WordReadings> readings(std::string_view word) const;

  // The rhyme keys in byte order, and the words that rhyme on each, fewest
  // syllables first, then commonest first.
  std::size_t keyCount() const { return keyCount_; }
  std::string_view keyAt(std::size_t index) const;
  std::vector<RhymeMember> membersOf(std::size_t keyIndex) const;
  // The place of a key; keyCount() when no word rhymes on it.
  std::size_t findKey(std::string_view key) const;

 private:
  [[noreturn]] void damaged(const char* what) const;
  std::uint32_t u32At(std::size_t at) const;
  unsigned u16At(std::size_t at) const;
  unsigned u8At(std::size_t at) const;
  std::string_view entryName(std::size_t index) const;
  // Where the entry of `word` goes on after its name; nothing when absent.
  std::optional<std::size_t> entryOf(std::string_view word) const;
  std::size_t memberStart(std::size_t keyIndex) const;
  StressPattern pattern(unsigned number) const;
  WordRhyme rhyme(unsigned number) const;

  std::string_view bytes_;
  std::string path_;
  std::size_t wordCount_ = 0, patternCount_ = 0, rhymeCount_ = 0;
  std::size_t offsetsPos_ = 0, patternsPos_ = 0, rhymesPos_ = 0;
  std::size_t keyCount_ = 0, keysPos_ = 0, memberCount_ = 0, membersPos_ = 0;
};

// The data, mapped from the program's data folder the first time F6, F7 or
// the verse margin asks for it, so that start-up neither reads it nor holds
// its memory; let go when F6 or F7 is done with it and the verse margin is
// off (a scan of a long stanza touches most of its two megabytes), and
// mapped again at the next ask.
class LazyPronunciations {
 public:
  const PronunciationData& get(const std::string& programDir);
  bool loaded() const { return data_ != nullptr; }
  // The data for what shows it unasked (the verse margin): nothing when
  // the file is not there, looked for once; a damaged file raises its
  // error once, and then gives nothing too.
  const PronunciationData* ifPresent(const std::string& programDir);
  // Lets the data go (the screen that alone needed it has closed); the
  // next ask maps it again.
  void release() {
    data_.reset();
    file_.reset();
    lookedFor_ = false;
  }

 private:
  std::unique_ptr<MappedFile> file_;
  std::unique_ptr<PronunciationData> data_;
  bool lookedFor_ = false;
  bool unusable_ = false;
};

}  // namespace lyra::metre
