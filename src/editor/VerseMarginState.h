#pragma once
// What the verse margin keeps between frames: the fits of lines already
// scanned (by their text), the marks of the stanzas it showed last, and
// whether the pronunciation data could be found at all.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "metre/LineEndRhyme.h"
#include "metre/LineScanCache.h"

namespace lyra {

// What the margin shows beside one line.
struct MarginMark {
  int syllables = 0;     // 0: nothing is shown
  bool guessed = false;  // a word of the line is sounded out from its letters
  bool misfit = false;   // the stanza's metre does not fit the line
  std::string letter;    // "a", "b~", "x", or empty
};

struct VerseMarginState {
  metre::LineScanCache scans;
  // The rhyme of each line's end, by the line's text.
  std::map<std::string, std::optional<metre::LineEndRhyme>, std::less<>> lineEnds;
  // The marks of each stanza shown in the last frame, by the stanza's text
  // (its lines joined by newlines).
  std::map<std::string, std::vector<MarginMark>, std::less<>> stanzas;
  bool dataLooked = false;   // whether the data file was looked for
  bool dataMissing = false;  // it is not there: the margin stays empty
};

}  // namespace lyra
