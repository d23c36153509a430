#pragma once
// The C functions of the word-books module, the one part of the program
// that links the spelling and thesaurus libraries. The program opens it at
// the first spelling check or synonym look-up and finds these by name.
// Words cross in UTF-8; lists come back one entry at a time through a
// callback, so no memory changes hands.

#ifdef __cplusplus
extern "C" {
#endif

// Raised when these functions change, so that a stale module is refused.
#define LYRA_WORD_BOOKS_VERSION 1

typedef void (*lyra_each_word)(void* context, const char* word);
// One meaning: its part of speech (or sense) and its synonyms.
typedef void (*lyra_each_meaning)(void* context, const char* sense, const char* const* synonyms, int count);

int lyra_word_books_version(void);

// A spelling dictionary from its affix and word files; null when it cannot be made.
void* lyra_speller_open(const char* affixPath, const char* wordsPath);
void lyra_speller_close(void* speller);
int lyra_speller_knows(void* speller, const char* word);
void lyra_speller_suggest(void* speller, const char* word, lyra_each_word each, void* context);
// Known until the speller is closed.
void lyra_speller_add(void* speller, const char* word);
void lyra_speller_stems(void* speller, const char* word, lyra_each_word each, void* context);
// `word` in the form of `example` (luminous as brightest is to bright).
void lyra_speller_generate(void* speller, const char* word, const char* example, lyra_each_word each,
                           void* context);

void* lyra_thesaurus_open(const char* indexPath, const char* dataPath);
void lyra_thesaurus_close(void* thesaurus);
void lyra_thesaurus_lookup(void* thesaurus, const char* word, lyra_each_meaning each, void* context);

#ifdef __cplusplus
}
#endif
