// How much the writing screen costs per key and per repaint, measured on the
// virtual console so only the program's own work is counted.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Program.h"
#include "editor/VerseMargin.h"
#include "editor/WritingScreen.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

// Types a 500-line poem (40 characters and Enter per line) through the
// whole editor loop, automatic saves included, in a temporary poem folder;
// reports keys handled per second.
void typePoem(benchmark::State& state, const std::u32string& line) {
  constexpr int kLines = 497;  // the most Enter accepts with 500 lines
  std::int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness harness;
    for (int i = 0; i < kLines; ++i) harness.console.type(line).key('\r');
    state.ResumeTiming();
    harness.resume();
    keys += kLines * static_cast<std::int64_t>(line.size() + 1);
    benchmark::DoNotOptimize(harness.poem().lineCount);
  }
  state.counters["keys/s"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}

void TypingAPoem(benchmark::State& state) { typePoem(state, U"The evening wind is soft upon the hill "); }
BENCHMARK(TypingAPoem)->Unit(benchmark::kMillisecond);

// Letters beyond ASCII, an accent typed apart now and then.
void TypingAPoemInPolishAndFrench(benchmark::State& state) {
  typePoem(state, U"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 \u2014 l\u2019e\u0301te\u0301 ");
}
BENCHMARK(TypingAPoemInPolishAndFrench)->Unit(benchmark::kMillisecond);

void FullRepaint(benchmark::State& state) {
  test::ProgramHarness harness;
  for (int k = 1; k <= 15; ++k) harness.poem().lines[k] = std::u32string(50, U'a' + k % 26);
  harness.poem().lineCount = 15;
  for (auto _ : state) {
    repaintWritingScreen(*harness.program);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FullRepaint);

}  // namespace
}  // namespace lyra

namespace lyra {
namespace {

// The frame after a typed character in a stanza of 14 lines, with the
// verse margin off (0) and on (1): the typed line reprinted and, with the
// margin on, the margin painted. Each frame's line is new to the margin (a
// word half typed), so its count is fitted afresh while the other lines'
// counts come from the cache; the stanza's letters are found anew.
void FrameAfterTypedCharacter(benchmark::State& state) {
  const bool marginOn = state.range(0) == 1;
  test::ProgramHarness harness;
  harness.program->settings.programDir = std::string(LYRAFORM_SOURCE_DIR) + "/data/";
  harness.program->settings.verseMargin = marginOn;
  std::vector<std::string> stanza;
  const char* kLines[] = {"The curfew tolls the knell of parting day,", "The lowing herd wind slowly o'er the lea,",
                          "The ploughman homeward plods his weary way,", "And leaves the world to darkness and to me."};
  for (int k = 0; k < 14; ++k) stanza.push_back(kLines[k % 4]);
  harness.setPoem(stanza);
  Program& program = *harness.program;
  program.editor.windowRow = 7;
  paintVerseMargin(program);
  const std::u32string start = U"Now fades the glimmering landscape on the ";
  long long typed = 0;
  for (auto _ : state) {
    std::u32string line = start;
    for (long long n = typed++; n > 0; n /= 26) line += static_cast<char32_t>(U'a' + n % 26);
    program.poem.lines[7] = line;
    reprintCurrentLine(program, false);
    if (marginOn) paintVerseMargin(program);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameAfterTypedCharacter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lyra
