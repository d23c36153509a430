// The word-books module: spelling through hunspell, synonyms through
// MyThes, behind the C functions of WordBooksModule.h. Dictionaries in an
// 8-bit encoding are spoken to in it; the program only sees UTF-8.

#include "spell/module/WordBooksModule.h"

#include <hunspell.h>
#include <iconv.h>
#include <cstdio>  // mythes.hxx uses FILE without including it
#include <mythes.hxx>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares without case, hyphens or underscores, so "utf-8" and "UTF_8" both count. A missing or
// empty name is taken as UTF-8 too.
bool isUtf8Name(const char* encoding) {
  if (!encoding) return true;
  std::string name;
  for (const char* c = encoding; *c; ++c)
    if (*c != '-' && *c != '_') name += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 32 : *c);
  return name.empty() || name == "UTF8";
}

// Text from one encoding to another; empty when it cannot be said there.
std::string converted(const std::string& text, const std::string& from, const std::string& to) {
  iconv_t conversion = ::iconv_open(to.c_str(), from.c_str());
  if (conversion == reinterpret_cast<iconv_t>(-1)) return {};
  // Four bytes for each input byte, plus 16, let a single iconv call do the whole text: 5 bytes in
  // give 36 bytes of room. Running out would count as failure.
  std::string out(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = ::iconv(conversion, &in, &inLeft, &outAt, &outLeft);
  ::iconv_close(conversion);
  // A character the target encoding lacks ends up here, and the part already converted is thrown
  // away, so callers never see half a word.
  if (result == static_cast<std::size_t>(-1)) return {};
  // iconv has counted outLeft down to the bytes it did not use; cutting them off leaves just the
  // converted text.
  out.resize(out.size() - outLeft);
  return out;
}

// The dictionary's own encoding, and the way to and from it.
class Encoding {
 public:
  // Copies the name, so the encoding does not depend on how long the library keeps its own string.
  explicit Encoding(const char* name) : utf8_(isUtf8Name(name)), name_(name ? name : "UTF-8") {}
  // For a book not in UTF-8, an empty result means the book cannot hold the word; the functions
  // below stop there instead of asking the library.
  std::string toBook(const std::string& utf8) const { return utf8_ ? utf8 : converted(utf8, "UTF-8", name_); }
  std::string fromBook(const char* text) const {
    return utf8_ ? std::string(text) : converted(text, name_, "UTF-8");
  }

 private:
  bool utf8_;
  std::string name_;
};

// The libraries tell of unreadable files on standard error, which is the
// writer's screen: while they read, it goes nowhere.
class QuietStandardError {
 public:
  // The redirection holds for the whole process, so anything else written to standard error
  // meanwhile is lost too.
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy standard error could not be put back, so it is then left as it is.
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// Has no destructor for the handle: lyra_speller_close must destroy it before deleting this.
struct Speller {
  Hunhandle* handle;
  Encoding encoding;
};

// Hands over each word in UTF-8 and then frees the library's list. The pointer is good only during
// the callback, so a receiver that keeps the word must copy it. Words that cannot be converted are
// skipped.
void eachOfList(Speller* speller, char** list, int count, lyra_each_word each, void* context) {
  for (int i = 0; i < count; ++i) {
    const std::string word = speller->encoding.fromBook(list[i]);
    if (!word.empty()) each(context, word.c_str());
  }
  if (list) Hunspell_free_list(speller->handle, &list, count);
}

struct Thesaurus {
  std::unique_ptr<MyThes> books;
  Encoding encoding;
};

}  // namespace

extern "C" {

int lyra_word_books_version(void) { return LYRA_WORD_BOOKS_VERSION; }

void* lyra_speller_open(const char* affixPath, const char* wordsPath) {
  // Exceptions must not cross the C boundary, so here and below they end as null, 0 or an
  // unfinished list.
  try {
    QuietStandardError quiet;
    Hunhandle* handle = Hunspell_create(affixPath, wordsPath);
    if (!handle) return nullptr;
    return new Speller{handle, Encoding(Hunspell_get_dic_encoding(handle))};
  } catch (...) {
    return nullptr;
  }
}

void lyra_speller_close(void* speller) {
  auto* s = static_cast<Speller*>(speller);
  if (!s) return;
  Hunspell_destroy(s->handle);
  delete s;
}

// A word the dictionary's encoding cannot express counts as unknown. The speller must not be null
// here; only closing allows that.
int lyra_speller_knows(void* speller, const char* word) {
  auto* s = static_cast<Speller*>(speller);
  try {
    const std::string inBook = s->encoding.toBook(word);
    return !inBook.empty() && Hunspell_spell(s->handle, inBook.c_str()) != 0;
  } catch (...) {
    return 0;
  }
}

void lyra_speller_suggest(void* speller, const char* word, lyra_each_word each, void* context) {
  auto* s = static_cast<Speller*>(speller);
  try {
    const std::string inBook = s->encoding.toBook(word);
    if (inBook.empty()) return;
    char** list = nullptr;
    const int count = Hunspell_suggest(s->handle, &list, inBook.c_str());
    eachOfList(s, list, count, each, context);
  } catch (...) {
  }
}

void lyra_speller_add(void* speller, const char* word) {
  auto* s = static_cast<Speller*>(speller);
  try {
    const std::string inBook = s->encoding.toBook(word);
    if (!inBook.empty()) Hunspell_add(s->handle, inBook.c_str());
  } catch (...) {
  }
}

void lyra_speller_stems(void* speller, const char* word, lyra_each_word each, void* context) {
  auto* s = static_cast<Speller*>(speller);
  try {
    const std::string inBook = s->encoding.toBook(word);
    if (inBook.empty()) return;
    char** list = nullptr;
    const int count = Hunspell_stem(s->handle, &list, inBook.c_str());
    eachOfList(s, list, count, each, context);
  } catch (...) {
  }
}

void lyra_speller_generate(void* speller, const char* word, const char* example, lyra_each_word each,
                           void* context) {
  auto* s = static_cast<Speller*>(speller);
  try {
    const std::string inBook = s->encoding.toBook(word);
    const std::string exampleInBook = s->encoding.toBook(example);
    // Both words must exist in the dictionary's encoding, since the form is taken from the one and
    // applied to the other.
    if (inBook.empty() || exampleInBook.empty()) return;
    char** list = nullptr;
    const int count = Hunspell_generate(s->handle, &list, inBook.c_str(), exampleInBook.c_str());
    eachOfList(s, list, count, each, context);
  } catch (...) {
  }
}

void* lyra_thesaurus_open(const char* indexPath, const char* dataPath) {
  try {
    QuietStandardError quiet;
    auto books = std::make_unique<MyThes>(indexPath, dataPath);
    const char* encoding = books->get_th_encoding();
    // A thesaurus that could not be read has no encoding line.
    if (!encoding) return nullptr;
    Encoding words(encoding);
    return new Thesaurus{std::move(books), words};
  } catch (...) {
    return nullptr;
  }
}

// The MyThes object goes with the struct that owns it, and null is harmless to delete.
void lyra_thesaurus_close(void* thesaurus) { delete static_cast<Thesaurus*>(thesaurus); }

void lyra_thesaurus_lookup(void* thesaurus, const char* word, lyra_each_meaning each, void* context) {
  auto* t = static_cast<Thesaurus*>(thesaurus);
  try {
    const std::string inBook = t->encoding.toBook(word);
    // The limit is on bytes in the book's encoding, not on characters; a longer word simply has no
    // meanings.
    if (inBook.empty() || inBook.size() >= MAX_WD_LEN) return;
    mentry* meanings = nullptr;
    // Lasts until the try block ends, so the callbacks also run with standard error silenced.
    QuietStandardError quiet;
    const int count = t->books->Lookup(inBook.c_str(), static_cast<int>(inBook.size()), &meanings);
    for (int m = 0; m < count; ++m) {
      const std::string sense = meanings[m].defn ? t->encoding.fromBook(meanings[m].defn) : std::string();
      std::vector<std::string> synonyms;
      // Unlike in eachOfList, a synonym that cannot be converted is passed on, as an empty string.
      for (int k = 0; k < meanings[m].count; ++k)
        if (meanings[m].psyns[k]) synonyms.push_back(t->encoding.fromBook(meanings[m].psyns[k]));
      // Pointers are taken only once the synonyms are complete: a growing vector moves its
      // strings, which could leave earlier pointers dangling.
      std::vector<const char*> pointers;
      for (const std::string& synonym : synonyms) pointers.push_back(synonym.c_str());
      each(context, sense.c_str(), pointers.data(), static_cast<int>(pointers.size()));
    }
    // The library allocated the meanings, so it must free them, with the same count it returned.
    // This comes after the last callback, when nothing reads them any more.
    if (meanings) t->books->CleanUpAfterLookup(&meanings, count);
  } catch (...) {
  }
}

}  // extern "C"
