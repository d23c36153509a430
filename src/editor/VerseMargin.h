#pragma once
// The verse margin: right of the writing box, beside each poem line in the
// window, its syllable count (as F6 counts it, in the reading the stanza's
// metre takes) and its letter in the stanza's rhyme scheme. A count in
// yellow holds a word sounded out from its letters; a "!" after it marks a
// line the stanza's metre does not fit. It shows while the rhyme aids are
// on and the box leaves it room, unless the settings file turns it off.

namespace lyra {

struct Program;
struct Settings;

// Whether the margin has room beside the box at the writing width.
bool verseMarginFits(const Settings& settings);

// Paints the margin for the window as it stands, or blanks it while the
// rhyme aids are off. Called in every cycle of the writing screen: lines
// already counted come from the cache, so only a changed line is scanned.
void paintVerseMargin(Program& program);

}  // namespace lyra
