// What decoding terminal input costs when much of it comes at once, as a
// paste does: the cost per byte must stay the same however long the paste.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/terminal/KeyDecoder.h"

namespace lyra {
namespace {

// Text with a cursor key now and then, fed in one piece and decoded.
void DecodingAPaste(benchmark::State& state) {
  std::string paste;
  while (paste.size() < static_cast<std::size_t>(state.range(0))) paste += "a line of verse\r\x1b[A";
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
BENCHMARK(DecodingAPaste)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
}  // namespace lyra
