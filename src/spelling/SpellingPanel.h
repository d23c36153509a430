#pragma once
// The panel of the spelling check, on rows 21 to 24 below the writing box
// (where the menu bar opens): the word not found, its suggestions numbered
// 1 to 9 and the keys. It covers the key hints and the rhyme words while
// it is open; taking it away blanks its rows for the writing screen to
// paint again.

#include <string>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {
struct Program;
}

namespace lyra::spell {

inline constexpr int kPanelTop = 21;
inline constexpr int kPanelBottom = 24;
inline constexpr std::size_t kMostSuggestions = 9;

// Draws the panel for `word`; returns how many of the suggestions it shows
// (the ones the digits choose), at most 9 and as many as fit.
std::size_t showSpellingPanel(Program& program, const PoemLine& word, const std::vector<PoemLine>& suggestions);
void removeSpellingPanel(Program& program);

}  // namespace lyra::spell
