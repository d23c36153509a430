#pragma once
// What F9 offers for a word: the thesaurus's meanings of it, each with its
// synonyms in the word's own form where the dictionary can make it
// (brightest: the synonyms of bright, as brilliantest is no word but
// shiniest is). A word the thesaurus lacks is looked up by its stems.

#include <functional>
#include <string>
#include <vector>

#include "state/PoemBuffer.h"
#include "spell/SpellChecker.h"
#include "spell/Thesaurus.h"

namespace lyra::spell {

struct SynonymGroup {
  PoemLine heading;  // the part of speech and the sense: "(adj) brilliant"
  std::vector<PoemLine> synonyms;
};

struct Synonyms {
  PoemLine lookedUp;  // the form found in the thesaurus (lower case)
  std::vector<SynonymGroup> groups;
  bool empty() const { return groups.empty(); }
};

// The dictionary for the forms of words, asked for only when a word needs
// it (a word the thesaurus has as it stands needs none); null when there
// is none: the word is then looked up as it stands and the synonyms
// offered as the thesaurus has them.
using FormsDictionary = std::function<const SpellChecker*()>;

Synonyms synonymsOf(const Thesaurus& thesaurus, const FormsDictionary& dictionary, const PoemLine& word);

// `synonym` made in the form `word` has beside its stem, if the dictionary
// knows the result; the synonym itself otherwise.
std::string inflectedLike(const SpellChecker& forms, const std::string& synonym, const std::string& word,
                          const std::string& stem);

}  // namespace lyra::spell
