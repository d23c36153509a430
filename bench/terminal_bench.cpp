// What decoding terminal input costs when much of it comes at once, as a
// paste does: the cost per byte must stay the same however long the paste.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/KeyDecoder.h"

namespace lyra {
namespace {

// Text with a cursor key now and then, fed in one piece and decoded.
void decodePaste(benchmark::State& state, const std::string& verse) {
  std::string paste;
  while (paste.size() < static_cast<std::size_t>(state.range(0))) paste += verse + "\r\x1b[A";
  for (auto _ : state) {
    KeyDecoder decoder;
    decoder.feed(paste);
    std::size_t keys = 0;
    while (decoder.next()) ++keys;
    benchmark::DoNotOptimize(keys);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(paste.size()));
  state.SetComplexityN(state.range(0));
}

void DecodingAPaste(benchmark::State& state) { decodePaste(state, "a line of verse"); }
BENCHMARK(DecodingAPaste)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN);

// The same in Polish and Greek: most characters two bytes of UTF-8.
void DecodingAUtf8Paste(benchmark::State& state) {
  decodePaste(state, "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 \xCE\xBA\xCE\xB1\xCE\xBB\xCE\xAE");
}
BENCHMARK(DecodingAUtf8Paste)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
}  // namespace lyra
