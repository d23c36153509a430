// What the terminal console sends for the frames a writer causes most: a
// typed character, a cursor move, a one-line scroll of the writing window
// and a whole screen. The frames come from the real writing screen (run on
// a recording virtual console) and are replayed through the frame writer;
// "bytes/frame" is what one frame puts on the wire.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameRecorder.h"
#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace lyra::bench {
namespace {

constexpr long long kKeyGapMs = 200;

// The poem on screen while the frames are taken: 30 lines of differing
// text, so the window is full, can scroll, and a scroll changes most cells.
std::vector<std::string> benchPoem() {
  const char* verses[] = {"The evening wind is soft upon the hill,", "and every field lies quiet, grey and still;",
                          "a lamp is lit", "where shadows gather slow", "beneath the elms that only sparrows know."};
  std::vector<std::string> lines;
  for (int k = 0; k < 30; ++k) lines.push_back(verses[(k * 3) % 5] + std::string(k % 4, ' ') + std::to_string(k + 1));
  return lines;
}

// Runs the writing screen with `keys` (one KeyCode each, a pause between
// them) and gives the last two frames: before and after the last key.
// With `shippedData` the pronunciation data is there, so the verse margin
// counts the lines beside the box.
std::pair<Frame, Frame> lastKeyFrames(const std::vector<int>& keys, bool shippedData = false,
                                      const std::vector<std::string>& poem = benchPoem()) {
  test::ProgramHarness harness;
  FrameRecorder recorder;
  harness.usePlatform(recorder, harness.files);
  if (shippedData) harness.program->settings.programDir = std::string(LYRAFORM_SOURCE_DIR) + "/data/";
  harness.setPoem(poem);
  for (int code : keys) recorder.wait(kKeyGapMs).keyCode(code);
  recorder.wait(kKeyGapMs);
  harness.resume();
  const std::vector<Frame>& frames = recorder.frames;
  return {frames[frames.size() - 2], frames.back()};
}

std::vector<int> repeated(int code, int times) { return std::vector<int>(static_cast<std::size_t>(times), code); }

// The forward frame's bytes, control characters written out, for looking
// at what a frame sends.
void showFrame(const std::string& name, const Frame& before, const Frame& after, bool linuxConsole) {
  FrameWriter writer(linuxConsole);
  writer.render(before.cells, before.cursor);
  std::string shown;
  for (unsigned char c : writer.render(after.cells, after.cursor)) {
    if (c == 0x1b) shown += "\\e";
    else if (c < 32) shown += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
    else shown.push_back(static_cast<char>(c));
  }
  std::fprintf(stderr, "%s: %s\n", name.c_str(), shown.c_str());
}

// Replays before -> after -> before ... so each frame is a real change;
// arg 0 is an ordinary terminal, arg 1 the Linux console.
void replay(benchmark::State& state, const char* name, const std::pair<Frame, Frame>& frames) {
  const auto& [before, after] = frames;
  FrameWriter writer(state.range(0) != 0);
  writer.render(before.cells, before.cursor);
  const std::size_t forwardBytes = writer.render(after.cells, after.cursor).size();
  std::size_t sent = 0;
  for (auto _ : state) {
    sent += writer.render(before.cells, before.cursor).size();
    sent += writer.render(after.cells, after.cursor).size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
  state.counters["bytes/frame"] = static_cast<double>(forwardBytes);
  if (std::getenv("LYRAFORM_BENCH_SHOW_FRAMES")) showFrame(name, before, after, state.range(0) != 0);
  state.counters["bytes/frame (both ways)"] =
      static_cast<double>(sent) / static_cast<double>(state.iterations() * 2);
}

void FrameTypedCharacter(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyEnd, 'x'});
  replay(state, "FrameTypedCharacter", frames);
}
BENCHMARK(FrameTypedCharacter)->Arg(0)->Arg(1);

// A letter beyond ASCII (two bytes of UTF-8 on the wire).
void FrameTypedCharacterUtf8(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyEnd, keyCodeOf(U'\u0142')});
  replay(state, "FrameTypedCharacterUtf8", frames);
}
BENCHMARK(FrameTypedCharacterUtf8)->Arg(0)->Arg(1);

// Inserted on column 9 of a line of text: the rest of the line moves one
// column right and the indicator grows a digit.
void FrameTypedCharacterMidLine(benchmark::State& state) {
  std::vector<int> keys = repeated(kKeyRight, 8);
  keys.push_back('x');
  static const auto frames = lastKeyFrames(keys);
  replay(state, "FrameTypedCharacterMidLine", frames);
}
BENCHMARK(FrameTypedCharacterMidLine)->Arg(0)->Arg(1);

// With the verse margin counting, at the end of a stanza's only line: a
// blank that leaves the count as it was, and a letter that adds a
// syllable (hill, hilly), the line's rhyme letter staying the same.
std::vector<std::string> marginPoem() {
  std::vector<std::string> poem = benchPoem();
  poem.insert(poem.begin(), {"The evening wind is soft upon the hill", ""});
  return poem;
}

void FrameTypedCharacterMarginUnchanged(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyEnd, ' '}, true, marginPoem());
  replay(state, "FrameTypedCharacterMarginUnchanged", frames);
}
BENCHMARK(FrameTypedCharacterMarginUnchanged)->Arg(0)->Arg(1);

void FrameTypedCharacterMarginCountChanges(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyEnd, 'y'}, true, marginPoem());
  replay(state, "FrameTypedCharacterMarginCountChanges", frames);
}
BENCHMARK(FrameTypedCharacterMarginCountChanges)->Arg(0)->Arg(1);

// The same letters with the margin off (no pronunciation data).
void FrameTypedCharacterMarginOff(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyEnd, 'y'}, false, marginPoem());
  replay(state, "FrameTypedCharacterMarginOff", frames);
}
BENCHMARK(FrameTypedCharacterMarginOff)->Arg(0)->Arg(1);

void FrameCursorMove(benchmark::State& state) {
  static const auto frames = lastKeyFrames({kKeyRight, kKeyRight, kKeyRight});
  replay(state, "FrameCursorMove", frames);
}
BENCHMARK(FrameCursorMove)->Arg(0)->Arg(1);

// Down on the window's last row: every text row moves up by one.
void FrameOneLineScroll(benchmark::State& state) {
  static const auto frames = lastKeyFrames(repeated(kKeyDown, 15));
  replay(state, "FrameOneLineScroll", frames);
}
BENCHMARK(FrameOneLineScroll)->Arg(0)->Arg(1);

void FrameFullRepaint(benchmark::State& state) {
  static const auto frames = lastKeyFrames({});
  const Frame& screen = frames.second;
  FrameWriter writer(state.range(0) != 0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    writer.invalidate();
    bytes = writer.render(screen.cells, screen.cursor).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes/frame"] = static_cast<double>(bytes);
}
BENCHMARK(FrameFullRepaint)->Arg(0)->Arg(1);

}  // namespace
}  // namespace lyra::bench
