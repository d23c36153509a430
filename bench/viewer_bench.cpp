// The instruction viewer: opening a document on a long page, and scrolling
// that page line by line to its end and back (each line read from the file
// and unpacked again as it is drawn).

#include <benchmark/benchmark.h>

#include <string>

#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "support/DocumentWriter.h"
#include "support/ProgramHarness.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerKeys.h"

namespace lyra::bench {
namespace {

constexpr int kPageLines = 240;
constexpr int kWindowRows = 20;

// One long page in a 70x20 window with a scroll bar, lines packed as the
// real document's are, and a link every ten lines.
test::DocumentPlan longPageDocument() {
  test::PagePlan page;
  page.frameLeft = 4;
  page.frameTop = 2;
  page.textCols = 70;
  page.textRows = kWindowRows;
  page.frameStyle = -2;
  for (int k = 1; k <= kPageLines; ++k) {
    std::string text = "Line " + std::to_string(k) + ": a poem's form lies in its feet and its rhymes";
    if (k % 10 == 0) {
      page.lines.push_back({test::markedText(text, 0x1E, " see more", 0x17), false});
      page.link(k, static_cast<int>(text.size()) + 1, 1, 8, 'M');
    } else {
      // Packed: a blank before a letter is stored as the letter + 0x80.
      std::string packed;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] != ' ' && static_cast<unsigned char>(text[i + 1]) < 0x7C) {
          packed.push_back(static_cast<char>(text[i + 1] + 0x80));
          ++i;
        } else {
          packed.push_back(text[i]);
        }
      }
      page.lines.push_back({packed, true});
    }
  }
  test::DocumentPlan document;
  document.pages.push_back(page);
  document.jumpTargets = {1};
  return document;
}

struct ViewerBench {
  test::ProgramHarness harness;
  std::string path = test::installDocument(harness.dataDir, longPageDocument());
  Program& program = *harness.program;
  VirtualConsole& console = harness.console;
  ViewerBench() {
    redrawWritingBox(program);
  }
  void view() {
    int status = kOpenShared;
    showDocument(program, path, 1, status);
  }
};

void ViewerOpen(benchmark::State& state) {
  ViewerBench b;
  for (auto _ : state) {
    b.console.key(27);
    b.view();
  }
}
BENCHMARK(ViewerOpen)->Unit(benchmark::kMicrosecond);

// Down through the whole page and Up back to the top: every step is a
// one-line scroll of the text area.
void ViewerScrollLongPage(benchmark::State& state) {
  ViewerBench b;
  const int steps = kPageLines - kWindowRows;
  for (auto _ : state) {
    for (int i = 0; i < steps; ++i) b.console.keyCode(0x5000);
    for (int i = 0; i < steps; ++i) b.console.keyCode(0x4800);
    b.console.key(27);
    b.view();
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2 * steps, benchmark::Counter::kIsRate);
}
BENCHMARK(ViewerScrollLongPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lyra::bench
