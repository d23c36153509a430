#pragma once
// F9: synonyms of the word at the cursor (or just left of it). A screen of
// the word's meanings, each with its synonyms; Up, Down, PgUp and PgDn
// choose one, Enter puts it in the word's place (capitalised as the word
// was), Esc returns with the poem as it was. Returns a note for row 21
// when there is nothing to show (no word, no thesaurus, a word it does not
// know), empty otherwise.

#include <string>

namespace lyra {
struct Program;
}

namespace lyra::spell {

std::u32string showSynonyms(Program& program);

}  // namespace lyra::spell
