// A pronunciation data file of any bytes, then lookups of words around
// whatever it holds, their readings and the rhyme index as the F7 page
// walks it: a damaged file may be refused, never read past.
#include <cstddef>
#include <cstdint>
#include <string>

#include "metre/PronunciationData.h"
#include "rhyme/WordRhymes.h"
#include "state/ErrorKind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const lyra::metre::PronunciationData pronunciations(bytes);
    for (const char* word : {"a", "table", "in", "win", "zzz", "'tis", ""}) {
      const auto found = pronunciations.find(word);
      if (found)
        for (const auto& pattern : found->patterns)
          if (pattern.stress.size() > 20) __builtin_trap();
      const lyra::WordRhymes rhymes = lyra::rhymesOfWord(pronunciations, word, 1, true);
      if (rhymes.sections.size() > 1000) __builtin_trap();
    }
  } catch (const lyra::ProgramError&) {
  }
  return 0;
}
