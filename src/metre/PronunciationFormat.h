#pragma once
// The layout of the pronunciation data file (data/pronunciations.dat), shared
// by the tool that writes it and the program that reads it. All numbers are
// little-endian. The file is used as it lies on disk: a lookup is a binary
// search over the word offsets, with nothing decoded beforehand.
//
//   header      kHeaderSize bytes (below)
//   offsets     wordCount x u32: where each word's entry starts, in the
//               words' byte order (plain strcmp order)
//   patterns    patternCount x kPatternSize bytes: u8 syllables, u8 0,
//               u16 elidable (bit i: syllable i may be slurred away in
//               verse), then the stress of each syllable as the characters
//               '1' primary, '2' secondary, '0' none, padded with 0
//   rhymes      rhymeCount x kRhymeSize bytes: the vowel-sound code (two
//               characters, a blank after a one-letter code), the rhyme type
//               '1'..'3', a 0, then the group letters padded with 0
//   entries     per word: its letters, a 0, u8 pronunciation count, that
//               many u16 pattern numbers (the dictionary's usual one first),
//               then u16 rhyme number (kNoRhyme when none)

#include <cstdint>

namespace lyra::metre::format {

inline constexpr char kMagic[8] = {'L', 'Y', 'R', 'A', 'P', 'R', 'O', 'N'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr const char* kFileName = "pronunciations.dat";

// magic, version, wordCount, patternCount, rhymeCount, offsetsPos,
// patternsPos, rhymesPos (each a u32 after the magic).
inline constexpr std::uint32_t kHeaderSize = 8 + 7 * 4;
inline constexpr std::uint32_t kMaxSyllables = 20;
inline constexpr std::uint32_t kPatternSize = 4 + kMaxSyllables;
inline constexpr std::uint32_t kMaxGroupLetters = 4;
inline constexpr std::uint32_t kRhymeSize = 4 + kMaxGroupLetters;
inline constexpr std::uint16_t kNoRhyme = 0xFFFF;

}  // namespace lyra::metre::format
