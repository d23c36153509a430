#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "console/Cp437.h"
#include "console/OptionPanel.h"
#include "state/ErrorKind.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

// Each typed answer, what it reads as, and what a setting would store
// (nullopt: too large to store, kind 6).
TEST(TypedNumbers, ValueAndStoredInteger) {
  struct Case {
    const char* text;
    double value;
    std::optional<int> stored;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {"-", 0, 0},
      {" 7 4", 74, 74},
      {"\t1\n2", 12, 12},
      {"1.2E3", 1200, 1200},
      {"1.2d3", 1200, 1200},
      {"&H10", 16, 16},
      {"&h10", 16, 16},
      {"&HfF", 255, 255},
      {"&O10", 8, 8},
      {"&17", 15, 15},
      {"&8", 0, 0},            // "&" and a digit is octal; 8 is none
      {"&H", 0, 0},            // no hexadecimal digit follows
      {"-&H10", 0, 0},         // "&" only counts as the first character
      {" - 3", -3, -3},        // blanks between sign and digits are ignored
      {"+5", 5, 5},
      {".5", 0.5, 0},          // half goes to the even neighbour, 0
      {"5.", 5, 5},
      {"-.5", -0.5, 0},
      {"1e", 1, 1},            // an exponent letter without digits adds nothing
      {"1e+", 1, 1},
      {"1e-2", 0.01, 0},
      {"60 columns", 60, 60},
      {"1,5", 1, 1},
      {"1.5.5", 1.5, 2},
      {"0x10", 0, 0},          // not a C hexadecimal literal: reading stops at x
      {"inf", 0, 0},
      {"2.5", 2.5, 2},
      {"3.5", 3.5, 4},
      {"2.6", 2.6, 3},
      {"-2.5", -2.5, -2},
      {"-3.5", -3.5, -4},
      {"32767.4", 32767.4, 32767},
      {"32767.5", 32767.5, std::nullopt},  // rounds to 32768
      {"-32768.5", -32768.5, -32768},
      {"-32768.6", -32768.6, std::nullopt},
      {"&H10000", 65536, std::nullopt},
  };
  for (const Case& c : cases) {
    const double value = entryValue(c.text);
    EXPECT_DOUBLE_EQ(value, c.value) << "'" << c.text << "'";
    if (c.stored) {
      EXPECT_EQ(roundEven(value), *c.stored) << "'" << c.text << "'";
    } else {
      try {
        roundEven(value);
        ADD_FAILURE() << "'" << c.text << "' stored without overflow";
      } catch (const ProgramError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Overflow) << "'" << c.text << "'";
      }
    }
  }
}

TEST(TypedNumbers, HugeExponentsReadWithoutFailing) {
  EXPECT_TRUE(std::isinf(entryValue("1e400")));
  EXPECT_GT(entryValue("1e400"), 0);
  EXPECT_LT(entryValue("-1D400"), 0);
  EXPECT_EQ(entryValue("1e-400"), 0);
  EXPECT_EQ(entryValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_THROW(roundEven(entryValue("1e400")), ProgramError);
  EXPECT_THROW(roundEven(std::nan("")), ProgramError);
}

TEST(OptionPanel, BlankScreenBoxInLineColourThenTextColour) {
  ProgramHarness h;
  h.console.setCell(1, 1, Cell{'x', 0x1F});
  h.console.setCell(10, 40, Cell{'y', 0x1F});
  openPanel(h.program->console, h.program->settings, 4, 5, 18, 75);
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.cell(1, 1), (Cell{' ', 0x07}));
  EXPECT_EQ(c.cell(10, 40), (Cell{' ', 0x1C})) << "inside the box: blank on the back colour";
  EXPECT_EQ(c.cell(4, 5), (Cell{cp437::toUnicode(201), 0x1C}));
  EXPECT_EQ(c.cell(4, 75), (Cell{cp437::toUnicode(187), 0x1C}));
  EXPECT_EQ(c.cell(18, 5), (Cell{cp437::toUnicode(200), 0x1C}));
  EXPECT_EQ(c.cell(18, 75), (Cell{cp437::toUnicode(188), 0x1C}));
  EXPECT_EQ(c.cell(19, 5), (Cell{' ', 0x07}));
  EXPECT_EQ(h.program->console.foreground(), h.settings().textColor);
  EXPECT_EQ(h.program->console.background(), h.settings().backColor);
}

}  // namespace
}  // namespace lyra
