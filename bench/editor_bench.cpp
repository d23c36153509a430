// How much the writing screen costs per key and per repaint, measured on the
// virtual console so only the program's own work is counted.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "editor/WritingScreen.h"
#include "platform/PosixFileSystem.h"
#include "platform/UnavailablePrinter.h"

namespace lyra {
namespace {

struct Bench {
  VirtualConsole console;
  PosixFileSystem files;
  UnavailablePrinter printer;
  Program program{Platform{console, files, printer, std::filesystem::temp_directory_path().string()}};
  Bench() {
    program.settings.maxLines = 500;
    program.poem.create(500);
    applyDefaults(program);
  }
};

// Types a 500-line poem (40 characters and Enter per line) through the
// whole editor loop; reports keys handled per second.
void TypingAPoem(benchmark::State& state) {
  const std::string line = "The evening wind is soft upon the hill ";
  std::int64_t keys = 0;
  for (auto _ : state) {
    Bench b;
    b.program.settings.autoSaveCount = 12000;
    for (int i = 0; i < 497; ++i) b.console.type(line).key('\r');
    keys += 497 * static_cast<std::int64_t>(line.size() + 1);
    runFromRestartPoint(b.program);
    benchmark::DoNotOptimize(b.program.poem.lineCount);
  }
  state.counters["keys/s"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(TypingAPoem)->Unit(benchmark::kMillisecond);

void FullRepaint(benchmark::State& state) {
  Bench b;
  for (int k = 1; k <= 15; ++k) b.program.poem.lines[k] = std::string(50, 'a' + k % 26);
  b.program.poem.lineCount = 15;
  for (auto _ : state) {
    repaintWritingScreen(b.program);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FullRepaint);

}  // namespace
}  // namespace lyra
