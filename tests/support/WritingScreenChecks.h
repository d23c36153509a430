#pragma once
// Checks, shared by the whole-program tests, that the writing screen is on
// display: its key line, its frame in the current geometry and its header.

#include <gtest/gtest.h>

#include <string>

#include "support/ProgramHarness.h"

namespace lyra::test {

inline constexpr const char* kWritingKeyLine =
    "Alt-Menu, F1-Help, F2-Rhymes, F3-Delete line, F4-Rhyme aids ON/OFF, F5-feet/line";

inline ::testing::AssertionResult writingScreenShown(const ProgramHarness& h) {
  const VirtualConsole& c = h.console;
  const EditWindow& w = h.program->window;
  const int left = w.boxLeft - 1, right = w.boxRight + 1;
  if (c.rowText(22) != kWritingKeyLine)
    return ::testing::AssertionFailure() << "no key line on row 22\n" << c.dump();
  if (c.byteAt(w.boxTop, left) != 201 || c.byteAt(w.boxTop, right) != 187 ||
      c.byteAt(w.boxBottom, left) != 200 || c.byteAt(w.boxBottom, right) != 188)
    return ::testing::AssertionFailure() << "frame not at columns " << left << " and " << right
                                         << "\n" << c.dump();
  if (c.attr(w.boxTop, left) != (h.program->settings.backColor << 4 | h.program->settings.lineColor))
    return ::testing::AssertionFailure() << "frame in colour " << c.attr(w.boxTop, left);
  const std::string nameLine = " File Name = " + h.program->settings.fileName;
  if (c.text(2, 1, static_cast<int>(nameLine.size())) != nameLine)
    return ::testing::AssertionFailure() << "header shows no " << nameLine << "\n" << c.dump();
  return ::testing::AssertionSuccess();
}

// The poem's lines as the buffer holds them, 1..lineCount, in code page 437.
inline std::vector<std::string> poemLines(ProgramHarness& h) {
  std::vector<std::string> lines;
  for (int k = 1; k <= h.poem().lineCount; ++k) lines.push_back(h.line(k));
  return lines;
}

// The poem's lines as UTF-8, each without the blanks that pad it to the box.
inline std::vector<std::string> poemTextUtf8(ProgramHarness& h) {
  std::vector<std::string> lines;
  for (int k = 1; k <= h.poem().lineCount; ++k) {
    std::string line = h.lineUtf8(k);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace lyra::test
