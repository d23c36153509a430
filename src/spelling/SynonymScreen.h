#pragma once
// F9: synonyms of the word at the cursor (or just left of it). A screen of
// the word's meanings, each with its synonyms; Up, Down, PgUp and PgDn
// choose one, Enter puts it in the word's place (capitalised as the word
// was), Esc returns with the poem as it was. A word the thesaurus does not
// know is named on row 21.

namespace lyra {
struct Program;
}

namespace lyra::spell {

void showSynonyms(Program& program);

}  // namespace lyra::spell
