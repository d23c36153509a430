#pragma once
// The rhyme of a line's last word, as the rhyme lists group words: its
// vowel sound, rhyme type and closing letters; and how two such rhymes
// meet: perfectly (the same group), nearly (the same vowel with closing
// consonants that differ a little, or the same closing consonants after a
// vowel close to it; single rhymes weighed by the rhyme-key service), or
// not at all. A word the data lacks rhymes by its spelling from its last
// vowel on, perfectly or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace lyra::metre {

class PronunciationData;

struct LineEndRhyme {
  std::string sound;    // "AH"; for a word the data lacks, empty
  std::string type;     // "1".."3"
  std::string letters;  // closing letters of the group ("ND"), or the spelled ending ("ix")
  bool operator==(const LineEndRhyme&) const = default;
};

enum class RhymeMatch { None, Near, Perfect };

// The rhyme of the last word of a line (the scansion's single-byte text);
// nothing when the line has no word. `data` may be null.
std::optional<LineEndRhyme> lineEndRhyme(std::string_view line, const PronunciationData* data);

RhymeMatch rhymeMatch(const LineEndRhyme& a, const LineEndRhyme& b);

}  // namespace lyra::metre
