#pragma once
// A virtual console that keeps every frame the program presents: the cells
// and the cursor as they stood each time the program waited for a key.
// The terminal benchmarks replay these frames through the frame writer.

#include <vector>

#include "console/VirtualConsole.h"
#include "platform/terminal/FrameWriter.h"

namespace lyra::bench {

struct Frame {
  ScreenCells cells;
  CursorState cursor;
};

class FrameRecorder : public VirtualConsole {
 public:
  void waitForInput(int timeoutMs) override {
    frames.push_back(Frame{cells_, cursor_});
    VirtualConsole::waitForInput(timeoutMs);
  }
  std::vector<Frame> frames;
};

}  // namespace lyra::bench
