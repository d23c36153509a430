#pragma once
// What the verse margin shows beside each line of a stanza: its syllable
// count in the reading the stanza's metre takes, whether a word of it is
// sounded out from its letters, whether the stanza's metre fits it, and
// its rhyme letter. Kept between frames: stanzas by their text, line fits
// and line-end rhymes by the line's text, so that after a key only the
// line it changed is scanned anew.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "metre/LineEndRhyme.h"
#include "metre/LineScanCache.h"

namespace lyra::metre {

class PronunciationData;

struct LineMark {
  int syllables = 0;     // 0: nothing to show
  bool guessed = false;  // a word of the line is sounded out from its letters
  bool misfit = false;   // the stanza's metre does not fit the line
  std::string letter;    // "a", "b~", "x", or empty
};

class StanzaMarks {
 public:
  // The marks of the stanza's lines (the scansion's single-byte texts).
  const std::vector<LineMark>& of(const std::vector<std::string>& lines, const PronunciationData* data);
  // Forgets the stanzas not asked for since the last call: the ones that
  // left the window or changed.
  void forgetUnused();

  LineScanCache scans;  // the line fits, shared with the counts of Ctrl-W

 private:
  // A line end is known by a number, the same for every line that ends in
  // the same rhyme, so that its matches are worked out once a pair.
  static constexpr int kNoEnd = -1;
  int lineEndOf(const std::string& line, const PronunciationData* data);
  int numberOf(const LineEndRhyme& rhyme);
  RhymeMatch matchOf(int a, int b);
  std::vector<std::string> lettersOf(const std::vector<std::string>& lines, const PronunciationData* data);

  std::map<std::string, std::vector<LineMark>, std::less<>> stanzas_, used_;
  std::map<std::string, int, std::less<>> lineEnds_;  // a line's text: its end's number
  std::map<std::string, int, std::less<>> numbers_;   // a rhyme written out: its number
  std::vector<LineEndRhyme> rhymes_;                  // by number
  std::unordered_map<std::uint64_t, RhymeMatch> matches_;  // by the two numbers, in order
};

}  // namespace lyra::metre
