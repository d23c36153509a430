// The scansion's costs: an eight-line stanza scanned once the pronunciation
// data is in memory, and the first F6 of a run, which maps the data file
// before it scans. Start-up never touches the data (the file is mapped by
// the first F6 or F7 only).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "metre/LineScansion.h"
#include "metre/PronunciationData.h"
#include "scansion/ScansionScreen.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

const std::string kDataDir = std::string(LYRAFORM_SOURCE_DIR) + "/data/";

const std::vector<std::string> kStanza = {
    "When I consider how my light is spent,",      "Ere half my days in this dark world and wide,",
    "And that one talent which is death to hide",  "Lodged with me useless, though my soul more bent",
    "To serve therewith my Maker, and present",    "My true account, lest he returning chide;",
    "\"Doth God exact day-labour, light denied?\"", "I fondly ask. But Patience, to prevent"};

void ScanEightLineStanza(benchmark::State& state) {
  metre::LazyPronunciations pronunciations;
  const metre::PronunciationData& data = pronunciations.get(kDataDir);
  for (auto _ : state) {
    metre::StanzaScan scan = metre::scanStanza(kStanza, &data);
    benchmark::DoNotOptimize(scan);
  }
}
BENCHMARK(ScanEightLineStanza)->Unit(benchmark::kMicrosecond);

// The whole first F6: the data mapped and checked, the stanza scanned and
// the screen drawn on the virtual console.
void FirstScansionScreenWithLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness h;
    h.program->settings.programDir = kDataDir;
    h.setPoem(kStanza);
    h.console.extended(0x40);
    state.ResumeTiming();
    h.resume();
    benchmark::DoNotOptimize(h.console.cell(2, 2));
  }
}
BENCHMARK(FirstScansionScreenWithLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lyra::bench
