// A rhyme search as the finder makes it: the list file read from disk,
// its tables built, and one letter group found near the end of the list.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/files/PosixFileSystem.h"
#include "rhyme/RhymeList.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

// 100 groups of 9 words each plus their headers: 1000 lines.
std::string thousandLineList() {
  std::string text;
  for (int g = 0; g < 100; ++g) {
    const std::string letters = {static_cast<char>('B' + g / 26 % 20), static_cast<char>('A' + g % 26)};
    text += "-" + letters + "  as in " + letters + "ay\r\n";
    for (int w = 0; w < 9; ++w) text += letters + "ay" + std::to_string(w) + " " + letters + "ain " + letters + "ane\r\n";
  }
  return text;
}

void RhymeSearchInThousandLines(benchmark::State& state) {
  test::TempDir folder;
  folder.write("AH.1", thousandLineList());
  const std::string path = (folder.path() / "AH.1").string();
  PosixFileSystem files;
  const std::string pattern = searchPattern("EU");  // the 99th group
  for (auto _ : state) {
    RhymeList list = readRhymeList(files.readDataFile(path, {kMaxListLines, kMaxListLineLength}));
    std::vector<std::string> found = findGroup(list, pattern);
    if (found.empty()) state.SkipWithError("group not found");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(RhymeSearchInThousandLines)->Unit(benchmark::kMicrosecond);

// The group search alone, on tables already built.
void RhymeGroupFind(benchmark::State& state) {
  test::TempDir folder;
  folder.write("AH.1", thousandLineList());
  PosixFileSystem files;
  const RhymeList list = readRhymeList(files.readDataFile((folder.path() / "AH.1").string(), {kMaxListLines, kMaxListLineLength}));
  const std::string pattern = searchPattern("EU");
  for (auto _ : state) benchmark::DoNotOptimize(findGroup(list, pattern));
}
BENCHMARK(RhymeGroupFind)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lyra::bench
