// Spelling and synonyms with the system's en-US books: the first F8 of a
// run (the module loaded, the dictionary read, the poet's words added) on
// a short poem; a check of a 500-line poem once the dictionary is loaded;
// the first F9 (the thesaurus opened) and a later one. Start-up does none
// of this: the module is opened by the first F8 or F9 only. Skipped where
// hunspell-en-us or mythes-en-us is not installed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

constexpr int kF8 = 0x42;
constexpr int kF9 = 0x43;

bool haveEnglishBooks(benchmark::State& state) {
  if (std::filesystem::exists("/usr/share/hunspell/en_US.dic") &&
      std::filesystem::exists("/usr/share/mythes/th_en_US_v2.idx"))
    return true;
  state.SkipWithError("hunspell-en-us or mythes-en-us is not installed");
  return false;
}

// A harness on the system's books and the shipped poet's words.
void useEnglishBooks(test::ProgramHarness& h) {
  spell::WordBooks& books = h.program->wordBooks;
  books.places.dictionaryDirs = {"/usr/share/hunspell"};
  books.places.thesaurusDirs = {"/usr/share/mythes"};
  books.poetWordsPath = std::string(LYRAFORM_SOURCE_DIR) + "/data/PoetWords.txt";
}

const std::vector<std::string> kStanza = {
    "When I consider how my light is spent,",      "Ere half my days in this dark world and wide,",
    "And that one talent which is death to hide",  "Lodged with me useless, though my soul more bent",
    "To serve therewith my Maker, and present",    "My true account, lest he returning chide;",
    "'Tis the bright star that o'er the morn doth rise", "I fondly ask. But Patience, to prevent"};

bool checkedCleanly(const test::ProgramHarness& h) {
  return h.console.rowText(21).find("Spelling checked: 0 words not found") != std::string::npos;
}

void FirstSpellingCheckWithLoad(benchmark::State& state) {
  if (!haveEnglishBooks(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness h;
    useEnglishBooks(h);
    h.setPoem(kStanza);
    h.console.extended(kF8);
    state.ResumeTiming();
    h.resume();
    state.PauseTiming();
    if (!checkedCleanly(h)) state.SkipWithError("the stanza has words the dictionary does not know");
    state.ResumeTiming();
  }
}
BENCHMARK(FirstSpellingCheckWithLoad)->Unit(benchmark::kMillisecond);

void CheckFiveHundredLinesAfterLoad(benchmark::State& state) {
  if (!haveEnglishBooks(state)) return;
  test::ProgramHarness h;
  useEnglishBooks(h);
  h.program->settings.maxLines = 999;
  h.poem().create(999);
  std::vector<std::string> poem;
  while (poem.size() < 500) poem.push_back(kStanza[poem.size() % kStanza.size()]);
  h.setPoem(poem);
  std::string message;
  h.program->wordBooks.spellChecker(message);  // loaded before the timing
  for (auto _ : state) {
    h.console.extended(kF8);
    h.resume();
  }
  if (!checkedCleanly(h)) state.SkipWithError("the poem has words the dictionary does not know");
}
BENCHMARK(CheckFiveHundredLinesAfterLoad)->Unit(benchmark::kMillisecond);

void FirstSynonymsWithLoad(benchmark::State& state) {
  if (!haveEnglishBooks(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness h;
    useEnglishBooks(h);
    h.setPoem({"bright stars"});  // the cursor starts on the word
    h.console.extended(kF9);
    state.ResumeTiming();
    h.resume();
  }
}
BENCHMARK(FirstSynonymsWithLoad)->Unit(benchmark::kMillisecond);

// A later F9, of an inflected word (looked up by its stem, the synonyms
// made in its form), the thesaurus and the dictionary already open.
void LaterSynonyms(benchmark::State& state) {
  if (!haveEnglishBooks(state)) return;
  test::ProgramHarness h;
  useEnglishBooks(h);
  h.setPoem({"brightest stars"});
  h.console.extended(kF9);
  h.resume();
  for (auto _ : state) {
    h.console.extended(kF9);
    h.resume();
  }
  if (h.console.rowText(2).find("Synonyms of") == std::string::npos) state.SkipWithError("no synonyms screen");
}
BENCHMARK(LaterSynonyms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lyra::bench
