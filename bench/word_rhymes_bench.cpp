// The F7 page's costs, against its goals of 5 ms once the pronunciation
// data is mapped and 15 ms from the key when the page maps it first: the
// rhymes of a word gathered (perfect ones through the data's rhyme index,
// near ones from its keys), and the whole page drawn on the virtual
// console, with and without the mapping.

#include <benchmark/benchmark.h>

#include <string>

#include "metre/PronunciationData.h"
#include "rhyme/WordRhymes.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

const std::string kDataDir = std::string(LYRAFORM_SOURCE_DIR) + "/data/";

// Words with many rhymes and near rhymes, and one with no perfect rhyme.
const char* const kWords[] = {"skies", "night", "station", "remember", "orange"};

void RhymesOfWord(benchmark::State& state) {
  metre::LazyPronunciations pronunciations;
  const metre::PronunciationData& data = pronunciations.get(kDataDir);
  const char* word = kWords[state.range(0)];
  state.SetLabel(word);
  for (auto _ : state) {
    WordRhymes rhymes = rhymesOfWord(data, word, 0, false);
    benchmark::DoNotOptimize(rhymes);
  }
}
BENCHMARK(RhymesOfWord)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// F7 to the drawn page, the data already mapped by an earlier F7.
void WordRhymesPageMapped(benchmark::State& state) {
  test::ProgramHarness h;
  h.program->settings.programDir = kDataDir;
  h.program->pronunciations.get(kDataDir);
  // The writing screen starts on line 1, column 1: on the word.
  h.setPoem({"station"});
  for (auto _ : state) {
    state.PauseTiming();
    h.console.extended(0x41);  // the script ends on the drawn page
    state.ResumeTiming();
    h.resume();
    if (h.console.text(2, 3, 7) != "STATION") state.SkipWithError("the page was not drawn");
  }
}
BENCHMARK(WordRhymesPageMapped)->Unit(benchmark::kMillisecond);

// The first F7 of a run: the data mapped and checked, then the page.
void FirstWordRhymesPageWithLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness h;
    h.program->settings.programDir = kDataDir;
    h.setPoem({"station"});
    h.console.extended(0x41);  // the script ends on the drawn page
    state.ResumeTiming();
    h.resume();
    if (h.console.text(2, 3, 7) != "STATION") state.SkipWithError("the page was not drawn");
  }
}
BENCHMARK(FirstWordRhymesPageWithLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lyra::bench
