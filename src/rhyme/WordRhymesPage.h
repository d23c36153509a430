#pragma once
// F7: every rhyme of the word at the cursor on one page. Below the word
// and its reading stand its perfect rhymes, in sections by the rhyme's
// type and the rhyming words' syllables, commonest first, then its near
// rhymes, closest first, each marked "as" (same vowel) or "co" (same end
// consonants). The arrows, PgUp and PgDn choose a word and scroll; Space
// marks words to keep together; Enter adds the marked words (or else the
// chosen one) to the saved rhyme-words line; R shows the next reading;
// G opens the word's group in the rhyme lists; Esc goes back to the poem.
// A word the data does not know is named and the finder asks for the
// sound instead.

#include <string>

namespace lyra {

struct Program;
struct RhymeAids;

void showWordRhymesPage(Program& program);

// Adds `word` at the end of the saved rhyme words, dropping the earliest
// words while the line would pass its 76 characters, and shows them.
void keepRhymeWord(RhymeAids& aids, const std::string& word);

}  // namespace lyra
