/*
 * Opens the two books on demand and keeps each once it is open, so a later change of language does
 * not reach it. Opening goes from finding the files to checking them for damage to the opener; a
 * failure at any step sets the message and stores nothing, so the next call tries again from the
 * start.
 */
#include "spell/WordBooks.h"

#include "spell/WordList.h"

namespace lyra::spell {

namespace {

constexpr std::size_t kLargestPoetList = 1024 * 1024;

}  // namespace

void WordBooks::addWordsOf(const std::string& path, std::size_t mostBytes) {
  if (path.empty()) return;
  if (const std::optional<std::string> text = readSmallFile(path, mostBytes))
    for (const std::string& word : wordsOfList(*text)) checker_->accept(word);
}

SpellChecker* WordBooks::spellChecker(std::string& message) {
  if (!checker_) {
    const std::optional<DictionaryFiles> files = findDictionary(places, language);
    if (!files) {
      message = "No " + language + " spelling dictionary: install the package " + dictionaryPackage(language) + ".";
      return nullptr;
    }
    if (const std::string damage = dictionaryDamage(*files); !damage.empty()) {
      message = "The " + language + " spelling dictionary is damaged: " + damage + ".";
      return nullptr;
    }
    std::string whyNot;
    checker_ = opener->openSpellChecker(files->affixPath, files->wordsPath, whyNot);
    if (!checker_) {
      message = "Spelling cannot start: " + whyNot + ".";
      return nullptr;
    }
    addWordsOf(poetWordsPath, kLargestPoetList);
  }
  // Reading the list at each call is how a word saved by addToWordList becomes known. It only
  // adds: a word taken out of the file stays known while the checker lives.
  addWordsOf(wordListPath(), kLargestWordList);
  return checker_.get();
}

// An open dictionary comes back without the writer's list being read again. The message is
// dropped, because synonyms can do without word forms.
SpellChecker* WordBooks::dictionaryIfAny() {
  if (checker_) return checker_.get();
  std::string message;
  return spellChecker(message);
}

Thesaurus* WordBooks::thesaurus(std::string& message) {
  if (thesaurus_) return thesaurus_.get();
  const std::optional<ThesaurusFiles> files = findThesaurus(places, language);
  if (!files) {
    message = "No " + language + " thesaurus: install the package " + thesaurusPackage(language) + ".";
    return nullptr;
  }
  if (const std::string damage = thesaurusDamage(*files); !damage.empty()) {
    message = "The " + language + " thesaurus is damaged: " + damage + ".";
    return nullptr;
  }
  std::string whyNot;
  thesaurus_ = opener->openThesaurus(files->indexPath, files->dataPath, whyNot);
  if (!thesaurus_) {
    message = "Synonyms cannot start: " + whyNot + ".";
    return nullptr;
  }
  return thesaurus_.get();
}

std::string WordBooks::wordListPath() const { return places.writerDir.empty() ? std::string() : places.writerDir + "/words"; }

// Changes only the file; the open checker learns the word at the next spellChecker call.
void WordBooks::addToWordList(const std::string& word) {
  const std::string path = wordListPath();
  if (path.empty()) return;
  std::optional<std::string> text = readSmallFile(path, kLargestWordList);
  // A list that is there but cannot be read whole is left as it is rather
  // than replaced by one word; the word is still known for this run.
  if (!text && fileExists(path)) return;
  if (!text) text.emplace();
  const std::string added = withWordAdded(*text, word);
  if (added != *text) writeFileMakingFolders(path, added);
}

}  // namespace lyra::spell
