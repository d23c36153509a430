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
//               then u16 rhyme number (kNoRhyme when none); then u8 word
//               flags (kFlag...), u8 reading count, and per reading (the
//               dictionary's pronunciations in its order) u8 phone count
//               and that many phone bytes (kPhones index, plus the
//               vowel's stress + 1 times kStressUnit)
//   keys        keyCount x 8 bytes, in the byte order of the key texts:
//               u32 where the key's text starts (ended by a 0), u32 the
//               number of its first member; a key's members run to the
//               next key's first
//   members     memberCount x 8 bytes, per key the words that rhyme on
//               it, fewest syllables first, then those of a usual
//               reading, then commonest first: u32
//               word number (its place in the offsets), u16 commonness
//               rank (0 the commonest word), u8 syllables, u8 member flags
//   key texts   the rhyme keys (see RhymeKey.h), each ended by a 0
//
// Only words that a writer may be offered are members: words of the word
// lists that the rhyme-list generator would list (see tools/rhymelists).

#include <cstdint>

namespace lyra::metre::format {

inline constexpr char kMagic[8] = {'L', 'Y', 'R', 'A', 'P', 'R', 'O', 'N'};
inline constexpr std::uint32_t kVersion = 2;
inline constexpr const char* kFileName = "pronunciations.dat";

// magic, version, wordCount, patternCount, rhymeCount, offsetsPos,
// patternsPos, rhymesPos, keyCount, keysPos, memberCount, membersPos (each
// a u32 after the magic).
inline constexpr std::uint32_t kHeaderSize = 8 + 11 * 4;
inline constexpr std::uint32_t kMaxSyllables = 20;
inline constexpr std::uint32_t kPatternSize = 4 + kMaxSyllables;
inline constexpr std::uint32_t kMaxGroupLetters = 4;
inline constexpr std::uint32_t kRhymeSize = 4 + kMaxGroupLetters;
inline constexpr std::uint16_t kNoRhyme = 0xFFFF;

inline constexpr std::uint32_t kKeySize = 8;
inline constexpr std::uint32_t kMemberSize = 8;
inline constexpr std::uint16_t kUnrankedWord = 0xFFFF;

// Word flags.
inline constexpr unsigned kFlagUnstressedMonosyllable = 1;  // in, of: rhymes as if stressed
inline constexpr unsigned kFlagCompound = 2;                // seasick: two words joined
// Member flags.
inline constexpr unsigned kMemberName = 1;  // shown with a capital (June)
inline constexpr unsigned kMemberRude = 2;  // on the reviewed list of rude words
inline constexpr unsigned kMemberLaterReading = 4;  // rhymes so only in a later reading

// The dictionary's phones; a vowel's byte adds (stress + 1) * kStressUnit.
inline constexpr const char* kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH",
                                          "EH", "ER", "EY", "F",  "G",  "HH", "IH", "IY", "JH", "K",
                                          "L",  "M",  "N",  "NG", "OW", "OY", "P",  "R",  "S",  "SH",
                                          "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};
inline constexpr unsigned kPhoneCount = sizeof kPhones / sizeof kPhones[0];
inline constexpr unsigned kStressUnit = 64;

}  // namespace lyra::metre::format
