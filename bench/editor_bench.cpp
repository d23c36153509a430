// How much the writing screen costs per key and per repaint, measured on the
// virtual console so only the program's own work is counted.

#include <benchmark/benchmark.h>

#include <string>

#include "core/Program.h"
#include "editor/WritingScreen.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

// Types a 500-line poem (40 characters and Enter per line) through the
// whole editor loop, automatic saves included, in a temporary poem folder;
// reports keys handled per second.
void TypingAPoem(benchmark::State& state) {
  const std::string line = "The evening wind is soft upon the hill ";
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
BENCHMARK(TypingAPoem)->Unit(benchmark::kMillisecond);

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
