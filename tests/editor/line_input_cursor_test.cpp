// The cursor while a line is typed: shown where the typing goes, in the
// shape the writing screen's Insert state gives it, and hidden again once
// the line is entered.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

struct Prompt {
  const char* what;
  std::function<void(ProgramHarness&)> reach;  // keys up to the prompt
  int row;
  int col;  // where the typing goes
};

const Prompt kPrompts[] = {
    {"a poem name (Load)",
     [](ProgramHarness& h) {
       h.poemDir.write("OLD.POM", "a poem\r\n");
       h.console.alt().type("LY");
     },
     23, 42},
    {"a poem name (Save)", [](ProgramHarness& h) { h.console.alt().type("SYY"); }, 20, 42},
    {"a number (Maximum Lines)", [](ProgramHarness& h) { h.console.alt().type("OCM"); }, 17, 35},
    {"a vowel sound", [](ProgramHarness& h) { h.console.keyCode(kKeyF2).type("1"); }, 23, 59},
    {"search letters",
     [](ProgramHarness& h) {
       h.dataDir.write("A.1", "-  as in pay\r\nday may\r\n");
       h.console.keyCode(kKeyF2).type("1a\r");
     },
     23, 63},
};

TEST(LineInputCursor, ShownInTheInsertStatesShapeWhileTyping) {
  struct Mode {
    const char* what;
    bool strikeover;
    int firstScanLine;
  };
  for (const Mode& mode : {Mode{"insert", false, 13}, Mode{"strikeover", true, 1}}) {
    for (const Prompt& prompt : kPrompts) {
      SCOPED_TRACE(std::string(prompt.what) + ", " + mode.what);
      ProgramHarness h;
      if (mode.strikeover) h.console.keyCode(kKeyIns).wait(100);  // taken before Alt goes down
      prompt.reach(h);
      h.console.type("ab");
      h.resume();  // the script runs out while the line is typed
      const CursorState& cursor = h.console.cursor();
      EXPECT_TRUE(cursor.visible) << h.screen();
      EXPECT_EQ(cursor.row, prompt.row);
      EXPECT_EQ(cursor.col, prompt.col + 2);
      EXPECT_EQ(cursor.firstScanLine, mode.firstScanLine);
      EXPECT_EQ(cursor.lastScanLine, 13);
    }
  }
}

TEST(LineInputCursor, HiddenAgainOnceTheLineIsEntered) {
  ProgramHarness h;
  h.poemDir.write("OLD.POM", "a poem\r\n");
  h.console.alt().type("LYnosuch\r");  // no such poem: the error screen waits for a key
  h.resume();
  EXPECT_EQ(h.console.text(1, 1, 35), "***** ERROR *****  File not found  ") << h.screen();
  EXPECT_FALSE(h.console.cursor().visible);
}

}  // namespace
}  // namespace lyra
