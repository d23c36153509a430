// Saving and retrieving a 500-line poem: the poem file written from the
// buffer and read back as records, in a temporary poem folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Program.h"
#include "files/PoemFile.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

constexpr int kPoemLines = 500;

void fillPoem(test::ProgramHarness& harness) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kPoemLines; ++k)
    lines.push_back("Line " + std::to_string(k) + " and the evening wind is soft upon the hill");
  harness.settings().maxLines = kPoemLines + 2;
  harness.poem().create(kPoemLines + 2);
  harness.setPoem(lines);
}

void SavePoem500Lines(benchmark::State& state) {
  test::ProgramHarness harness;
  fillPoem(harness);
  for (auto _ : state) writePoemFile(*harness.program, "BENCH");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPoemLines);
}
BENCHMARK(SavePoem500Lines)->Unit(benchmark::kMicrosecond);

void RetrievePoem500Lines(benchmark::State& state) {
  test::ProgramHarness harness;
  fillPoem(harness);
  writePoemFile(*harness.program, "BENCH");
  for (auto _ : state) {
    const RecordLimits limits{500, 1024};
    std::vector<std::string> records = harness.files.readRecords("BENCH.POM", limits).records;
    if (records.size() != kPoemLines) state.SkipWithError("poem not read back whole");
    benchmark::DoNotOptimize(records);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPoemLines);
}
BENCHMARK(RetrievePoem500Lines)->Unit(benchmark::kMicrosecond);

// A 2 GB sparse file named as a poem: refused by its size, not read.
void RefuseSparse2GBFile(benchmark::State& state) {
  test::ProgramHarness harness;
  harness.poemDir.write("HUGE.POM", "");
  std::filesystem::resize_file(harness.poemDir.path() / "HUGE.POM", 2ull << 30);
  for (auto _ : state) {
    const RecordRead read = harness.files.readRecords("HUGE.POM", {500, 1024});
    if (!read.tooLarge) state.SkipWithError("the file was read");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(RefuseSparse2GBFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lyra::bench
