// Undo and redo, and a long paste, in a poem of the greatest length: one
// step taken back and forth in a 1000-line poem, and 500 pasted lines put
// in and shown.

#include <benchmark/benchmark.h>

#include <string>

#include "console/KeyCodes.h"
#include "core/Program.h"
#include "editor/EditorKeys.h"
#include "state/History.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

// A 1000-line poem with a line deleted in its middle (F3): the step that
// moves the most lines. Each iteration undoes it and redoes it.
void UndoAndRedoInA1000LinePoem(benchmark::State& state) {
  test::ProgramHarness harness;
  Program& program = *harness.program;
  program.settings.maxLines = 1002;
  program.poem.create(1002);
  for (int k = 1; k <= 1000; ++k) program.poem.lines[k] = U"line " + std::u32string(45, U'a' + k % 26);
  program.poem.lineCount = 1000;
  program.editor.topOffset = 499;
  program.editor.windowRow = 1;
  handleEditorKey(program, kKeyF3);
  std::string name = program.settings.fileName;
  for (auto _ : state) {
    program.history.undo(program.poem, name);
    program.history.redo(program.poem, name);
    benchmark::ClobberMemory();
  }
  state.counters["per step"] =
      benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(UndoAndRedoInA1000LinePoem);

// 500 lines of verse pasted into an empty poem through the whole editor
// loop, up to the frame that shows them; reports the frames drawn. (The
// automatic save is off here: with it, its notice is a frame of its own.)
void PasteOf500Lines(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "The evening wind is soft upon the hill, line " + std::to_string(i) + "\n";
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test::ProgramHarness harness;
    harness.settings().maxLines = 999;
    harness.poem().create(999);
    harness.settings().autoSaveCount = 1 << 30;
    harness.console.paste(text);
    const int framesBefore = harness.console.presentCount();
    state.ResumeTiming();
    harness.resume();
    frames = harness.console.presentCount() - framesBefore;
    benchmark::DoNotOptimize(harness.poem().lineCount);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(PasteOf500Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lyra
