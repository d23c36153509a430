// Printing a 1000-line poem as a PDF: the job made by Print, read by the
// job interpreter and drawn with cairo, into memory; and the interpreter
// alone on the same job.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Program.h"
#include "platform/printer/JobInterpreter.h"
#include "platform/printer/PdfPrinter.h"
#include "print/PrintPoem.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

constexpr int kPoemLines = 1000;

// Keeps the last job it was handed.
class MemoryPrinter : public Printer {
 public:
  std::string bytes;
  // Emptying here means repeated printing leaves one job in the buffer, not a run of them joined
  // together.
  void beginJob(const std::string&) override { bytes.clear(); }
  void send(std::string_view sent) override { bytes.append(sent); }
  void endJob() override {}
  void abandonJob() noexcept override {}
};

void fillPoem(test::ProgramHarness& harness) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kPoemLines; ++k)
    lines.push_back(k % 5 == 0 ? "" : "Line " + std::to_string(k) + " and the evening wind is soft upon the hill");
  // The limit and the buffer are enlarged before setPoem puts the 1000 lines in.
  harness.settings().maxLines = kPoemLines + 2;
  harness.poem().create(kPoemLines + 2);
  harness.setPoem(lines);
  // The literal is split because E is a hex digit: written as one, the escape would take it in as
  // \x1bE.
  harness.settings().printCodes = "\x1b" "E";
}

void PdfOfThousandLinePoem(benchmark::State& state) {
  test::ProgramHarness harness;
  auto owned = std::make_unique<MemoryPrinter>();
  // Taken before the move empties owned; from then on the printer has ownership, and this pointer
  // only reads the result.
  const MemoryPrinter* memory = owned.get();
  PdfPrinter printer(std::move(owned), a4Paper());
  harness.usePlatform(harness.console, harness.files, &printer);
  fillPoem(harness);
  for (auto _ : state) printWholePoem(*harness.program);
  // rfind from position 0 can match only at the very start. The check follows the loop, so it sees
  // the last PDF and adds nothing to the timing.
  if (memory->bytes.rfind("%PDF-", 0) != 0) state.SkipWithError("no PDF made");
  state.counters["pdf_bytes"] = static_cast<double>(memory->bytes.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPoemLines);
}
BENCHMARK(PdfOfThousandLinePoem)->Unit(benchmark::kMillisecond);

void InterpretThousandLineJob(benchmark::State& state) {
  test::ProgramHarness harness;
  MemoryPrinter memory;
  harness.usePlatform(harness.console, harness.files, &memory);
  fillPoem(harness);
  // Printed once, outside the loop: memory gets the job's own bytes with no PdfPrinter between,
  // and each iteration interprets those same bytes.
  printWholePoem(*harness.program);
  for (auto _ : state) benchmark::DoNotOptimize(interpretJob(memory.bytes, JobFormat{JobEncoding::Cp437, 65}));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPoemLines);
}
BENCHMARK(InterpretThousandLineJob)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lyra::bench
