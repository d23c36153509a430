#pragma once
// The writer's two other word books, the spelling dictionary and the
// thesaurus of one language, opened the first time they are needed and
// kept for the rest of the run.

#include <memory>
#include <string>

#include "platform/files/WordBookFiles.h"
#include "spell/Language.h"
#include "spell/SpellChecker.h"
#include "spell/Thesaurus.h"
#include "spell/WordBookOpener.h"

namespace lyra::spell {

class WordBooks {
 public:
  WordBooks() : opener(std::make_unique<ModuleWordBookOpener>()) {}

  std::string language = kDefaultLanguage;
  WordBookPlaces places;
  std::string poetWordsPath;  // the old forms poems use, added to every dictionary
  std::unique_ptr<WordBookOpener> opener;

  // The dictionary, opened at the first call (with the poet's words added),
  // with the writer's word list read again at every call; nullptr with a
  // one-line message for the writer when there is none to use.
  SpellChecker* spellChecker(std::string& message);
  // The thesaurus, opened at the first call; nullptr with the message.
  Thesaurus* thesaurus(std::string& message);
  // The dictionary if it is open or can be opened, for the forms of words.
  SpellChecker* dictionaryIfAny();

  // The writer's own word list ($XDG_DATA_HOME/lyraform/words); empty
  // without a home.
  std::string wordListPath() const;
  // Adds the word to the list file (made when it does not exist yet; one
  // that cannot be read whole is left alone).
  void addToWordList(const std::string& word);

 private:
  void addWordsOf(const std::string& path, std::size_t mostBytes);

  std::unique_ptr<SpellChecker> checker_;
  std::unique_ptr<Thesaurus> thesaurus_;
};

}  // namespace lyra::spell
