/*
 * Loads the word-books module on first need and wraps its C functions as spell checkers and
 * thesauri. Opening either kind of book first runs load, which finds the functions, checks the
 * module's version and keeps the table in functions_. Each wrapper holds one handle from the
 * module plus a share of that table, and closes the handle when it is destroyed. Lists of words
 * come back through callbacks into a collector on the caller's stack, which is read once the call
 * has returned.
 */
#include <new>
#include <utility>

#include "platform/files/ProgramLocation.h"
#include "platform/SharedLibrary.h"
#include "spell/WordBookOpener.h"
#include "spell/module/WordBooksModule.h"

namespace lyra::spell {

// The module's functions, found by name once it is loaded. The library
// stays loaded as long as any checker or thesaurus made through it lives.
struct ModuleWordBookOpener::Functions {
  std::unique_ptr<SharedLibrary> library;
  // decltype takes the signatures from the module's header without calling or linking to the
  // functions, so the program can start without the module.
  decltype(&lyra_speller_open) spellerOpen = nullptr;
  decltype(&lyra_speller_close) spellerClose = nullptr;
  decltype(&lyra_speller_knows) spellerKnows = nullptr;
  decltype(&lyra_speller_suggest) spellerSuggest = nullptr;
  decltype(&lyra_speller_add) spellerAdd = nullptr;
  decltype(&lyra_speller_stems) spellerStems = nullptr;
  decltype(&lyra_speller_generate) spellerGenerate = nullptr;
  decltype(&lyra_thesaurus_open) thesaurusOpen = nullptr;
  decltype(&lyra_thesaurus_close) thesaurusClose = nullptr;
  decltype(&lyra_thesaurus_lookup) thesaurusLookup = nullptr;
};

namespace {

using Functions = ModuleWordBookOpener::Functions;

// Gathers the words a module function hands back one at a time. Nothing
// may be thrown back through the module's C code, so a failure is kept
// for after the call.
struct WordCollector {
  std::vector<std::string> words;
  // Set on any exception in add; the collector's reader then throws std::bad_alloc, so a shortened
  // list is never passed off as complete.
  bool outOfMemory = false;

  // `context` must be the WordCollector given to the module function along with this callback; the
  // cast cannot check it.
  static void add(void* context, const char* word) {
    auto* self = static_cast<WordCollector*>(context);
    try {
      self->words.emplace_back(word);
    } catch (...) {
      self->outOfMemory = true;
    }
  }
  // Moves the words out, so it is meant to be called once, after the module function has returned.
  std::vector<std::string> result() {
    if (outOfMemory) throw std::bad_alloc();
    return std::move(words);
  }
};

// The same arrangement as WordCollector, for a sense with its synonyms. A meaning is built whole
// before it joins the list, so a failure halfway through the synonyms leaves no partial entry.
struct MeaningCollector {
  std::vector<Meaning> meanings;
  bool outOfMemory = false;

  static void add(void* context, const char* sense, const char* const* synonyms, int count) {
    auto* self = static_cast<MeaningCollector*>(context);
    try {
      Meaning meaning{sense, {}};
      for (int i = 0; i < count; ++i) meaning.synonyms.emplace_back(synonyms[i]);
      self->meanings.push_back(std::move(meaning));
    } catch (...) {
      self->outOfMemory = true;
    }
  }
};

// Takes over `speller`: it must come from spellerOpen of the same function table, and nobody else
// may close it.
class ModuleSpellChecker : public SpellChecker {
 public:
  ModuleSpellChecker(std::shared_ptr<const Functions> functions, void* speller)
      : functions_(std::move(functions)), speller_(speller) {}
  // The destructor's body runs before the members are destroyed, so the library is still loaded
  // while the handle is closed, even if this checker holds the last share.
  ~ModuleSpellChecker() override { functions_->spellerClose(speller_); }

  bool knows(const std::string& word) const override { return functions_->spellerKnows(speller_, word.c_str()) != 0; }
  std::vector<std::string> suggestions(const std::string& word) const override {
    WordCollector collector;
    // The callback gets the collector's address, which is valid only until this method returns.
    functions_->spellerSuggest(speller_, word.c_str(), &WordCollector::add, &collector);
    return collector.result();
  }
  void accept(const std::string& word) override { functions_->spellerAdd(speller_, word.c_str()); }
  std::vector<std::string> stems(const std::string& word) const override {
    WordCollector collector;
    functions_->spellerStems(speller_, word.c_str(), &WordCollector::add, &collector);
    return collector.result();
  }
  std::vector<std::string> inFormOf(const std::string& word, const std::string& example) const override {
    WordCollector collector;
    functions_->spellerGenerate(speller_, word.c_str(), example.c_str(), &WordCollector::add, &collector);
    return collector.result();
  }

 private:
  std::shared_ptr<const Functions> functions_;
  void* speller_;
};

// Owns its handle on the same terms as ModuleSpellChecker, and likewise keeps the library loaded
// while it lives.
class ModuleThesaurus : public Thesaurus {
 public:
  ModuleThesaurus(std::shared_ptr<const Functions> functions, void* thesaurus)
      : functions_(std::move(functions)), thesaurus_(thesaurus) {}
  ~ModuleThesaurus() override { functions_->thesaurusClose(thesaurus_); }

  std::vector<Meaning> meaningsOf(const std::string& word) const override {
    MeaningCollector collector;
    functions_->thesaurusLookup(thesaurus_, word.c_str(), &MeaningCollector::add, &collector);
    if (collector.outOfMemory) throw std::bad_alloc();
    return std::move(collector.meanings);
  }

 private:
  std::shared_ptr<const Functions> functions_;
  void* thesaurus_;
};

// The cast accepts any signature, so `function` must be declared with the type of the symbol
// called `name`. A false result means the library has no such symbol.
template <typename Function>
bool find(const SharedLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.symbol(name));
  return function != nullptr;
}

}  // namespace

ModuleWordBookOpener::ModuleWordBookOpener(std::string modulePath) : modulePath_(std::move(modulePath)) {}
ModuleWordBookOpener::~ModuleWordBookOpener() = default;

// Returns true at once when the module is already loaded. After a failure functions_ stays empty,
// so the next request tries again from the start; whyNot is written only on failure.
bool ModuleWordBookOpener::load(std::string& whyNot) {
  if (functions_) return true;
  // A path given to the constructor wins; only an empty one sets off the search for the module.
  const std::string path = modulePath_.empty() ? findModulePath(kWordBooksModuleName) : modulePath_;
  const std::string missing =
      std::string("the program's module ") + kWordBooksModuleName + " is missing: install the program again";
  if (path.empty()) {
    whyNot = missing;
    return false;
  }
  std::string reason;
  // The table is filled in a local object, so giving up on any path below releases the library
  // together with the pointers found so far.
  auto loaded = std::make_shared<Functions>();
  loaded->library = SharedLibrary::open(path, reason);
  if (!loaded->library) {
    whyNot = missing;
    return false;
  }
  const SharedLibrary& library = *loaded->library;
  decltype(&lyra_word_books_version) version = nullptr;
  // The chain stops at the first symbol not found, leaving the later pointers null; the table may
  // be used only when all were found.
  const bool complete =
      find(library, "lyra_word_books_version", version) && find(library, "lyra_speller_open", loaded->spellerOpen) &&
      find(library, "lyra_speller_close", loaded->spellerClose) &&
      find(library, "lyra_speller_knows", loaded->spellerKnows) &&
      find(library, "lyra_speller_suggest", loaded->spellerSuggest) &&
      find(library, "lyra_speller_add", loaded->spellerAdd) &&
      find(library, "lyra_speller_stems", loaded->spellerStems) &&
      find(library, "lyra_speller_generate", loaded->spellerGenerate) &&
      find(library, "lyra_thesaurus_open", loaded->thesaurusOpen) &&
      find(library, "lyra_thesaurus_close", loaded->thesaurusClose) &&
      find(library, "lyra_thesaurus_lookup", loaded->thesaurusLookup);
  // version is called only when `complete` is true, so its pointer cannot be null here. The number
  // has to match because finding a symbol by name says nothing about its parameters.
  if (!complete || version() != LYRA_WORD_BOOKS_VERSION) {
    whyNot = std::string("the program's module ") + kWordBooksModuleName + " is of another version";
    return false;
  }
  functions_ = std::move(loaded);
  return true;
}

// Gives null with the reason in whyNot when either the module or the dictionary fails. Each
// successful call opens a separate handle; only the function table is shared.
std::unique_ptr<SpellChecker> ModuleWordBookOpener::openSpellChecker(const std::string& affixPath,
                                                                     const std::string& wordsPath,
                                                                     std::string& whyNot) {
  if (!load(whyNot)) return nullptr;
  void* speller = functions_->spellerOpen(affixPath.c_str(), wordsPath.c_str());
  if (!speller) {
    whyNot = "the dictionary " + wordsPath + " cannot be read";
    return nullptr;
  }
  // Passing functions_ copies the shared pointer, so the checker may outlive this opener.
  return std::make_unique<ModuleSpellChecker>(functions_, speller);
}

// Follows the same steps as openSpellChecker: load the module, open the handle, then hand it to a
// wrapper that will close it.
std::unique_ptr<Thesaurus> ModuleWordBookOpener::openThesaurus(const std::string& indexPath,
                                                               const std::string& dataPath, std::string& whyNot) {
  if (!load(whyNot)) return nullptr;
  void* thesaurus = functions_->thesaurusOpen(indexPath.c_str(), dataPath.c_str());
  if (!thesaurus) {
    whyNot = "the thesaurus " + dataPath + " cannot be read";
    return nullptr;
  }
  return std::make_unique<ModuleThesaurus>(functions_, thesaurus);
}

}  // namespace lyra::spell
