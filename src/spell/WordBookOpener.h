#pragma once
// Opens dictionaries and thesauri from their files. The program's opener
// loads the word-books module the first time it is asked, so that the
// libraries behind it cost nothing until a writer checks a word.

#include <memory>
#include <string>

#include "spell/SpellChecker.h"
#include "spell/Thesaurus.h"

namespace lyra {
class SharedLibrary;
}

namespace lyra::spell {

class WordBookOpener {
 public:
  virtual ~WordBookOpener() = default;
  // nullptr with the reason in whyNot when the books cannot be opened.
  virtual std::unique_ptr<SpellChecker> openSpellChecker(const std::string& affixPath, const std::string& wordsPath,
                                                         std::string& whyNot) = 0;
  virtual std::unique_ptr<Thesaurus> openThesaurus(const std::string& indexPath, const std::string& dataPath,
                                                   std::string& whyNot) = 0;
};

// The module file the program's opener loads.
inline constexpr const char* kWordBooksModuleName = "lyraform-words.so";

// Opens the books through the module at `modulePath` (empty: the program's
// own, found beside the executable or under its prefix).
class ModuleWordBookOpener : public WordBookOpener {
 public:
  explicit ModuleWordBookOpener(std::string modulePath = {});
  ~ModuleWordBookOpener() override;
  std::unique_ptr<SpellChecker> openSpellChecker(const std::string& affixPath, const std::string& wordsPath,
                                                 std::string& whyNot) override;
  std::unique_ptr<Thesaurus> openThesaurus(const std::string& indexPath, const std::string& dataPath,
                                           std::string& whyNot) override;

  struct Functions;

 private:
  // Loads the module at the first call; false with the reason when it cannot.
  bool load(std::string& whyNot);

  std::string modulePath_;
  std::shared_ptr<const Functions> functions_;
};

}  // namespace lyra::spell
