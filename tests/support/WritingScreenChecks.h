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
  if (c.cell(w.boxTop, left).ch != 201 || c.cell(w.boxTop, right).ch != 187 ||
      c.cell(w.boxBottom, left).ch != 200 || c.cell(w.boxBottom, right).ch != 188)
    return ::testing::AssertionFailure() << "frame not at columns " << left << " and " << right
                                         << "\n" << c.dump();
  if (c.attr(w.boxTop, left) != (h.program->settings.backColor << 4 | h.program->settings.lineColor))
    return ::testing::AssertionFailure() << "frame in colour " << c.attr(w.boxTop, left);
  const std::string nameLine = " File Name = " + h.program->settings.fileName;
  if (c.text(2, 1, static_cast<int>(nameLine.size())) != nameLine)
    return ::testing::AssertionFailure() << "header shows no " << nameLine << "\n" << c.dump();
  return ::testing::AssertionSuccess();
}

// The poem's lines as the buffer holds them, 1..lineCount.
inline std::vector<std::string> poemLines(ProgramHarness& h) {
  const PoemBuffer& poem = h.poem();
  return std::vector<std::string>(poem.lines.begin() + 1, poem.lines.begin() + 1 + poem.lineCount);
}

}  // namespace lyra::test
