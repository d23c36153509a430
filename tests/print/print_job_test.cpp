/*
 * Pins down, byte for byte, what printWholePoem sends, and when a job ends, breaks off or never
 * starts. PrintHarness joins the program to a CapturePrinter, which records the bytes, counts the
 * jobs begun, ended and abandoned, and can be told to fail after a number of bytes. Expected
 * streams are put together from the constants and helpers: style line, poem lines behind the
 * margin, page breaks, job end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/PrintPoem.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::CapturePrinter;
using test::ProgramHarness;

const std::string kCrLf = "\r\n";
const std::string kPageBreak = "\f\r\n";
// The closing form feed comes even right after a page break, which is how 60 lines at length 60
// eject an empty page; ESC @ then resets the printer.
const std::string kJobEnd = "\f\r\n\x1b@\r\n";

// The margin must not be negative here: the cast would make a huge count of it.
std::string printed(int margin, const std::string& text) {
  return std::string(static_cast<std::size_t>(margin), ' ') + text + kCrLf;
}

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// Lines 1..count, with a page break after every `pageLength` of them.
std::string numberedBody(int count, int pageLength) {
  std::string body;
  for (int i = 1; i <= count; ++i) {
    body += printed(5, "line " + std::to_string(i));
    // A full last page gets its break too. pageLength must not be 0, and a negative one would
    // still divide evenly at its multiples, so the case with -5 asks for 1000 here to get no
    // break.
    if (i % pageLength == 0) body += kPageBreak;
  }
  return body;
}

struct PrintHarness {
  ProgramHarness h;
  CapturePrinter printer;
  PrintHarness() { test::rebuildProgram(h, h.files, printer); }
  Settings& settings() { return h.settings(); }
};

TEST(PrintJob, ByteStreams) {
  struct Case {
    const char* name;
    std::string style;
    int pageLength;
    std::vector<std::string> lines;
    std::string expected;
  };
  // 75 characters and the margin of 5 make 80; with 76 the last one goes to a line of its own,
  // without margin.
  const std::string eighty(75, 'x');
  const std::string eightyOne(76, 'y');
  const std::vector<Case> cases = {
      {"defaults, three lines held as they are", "STANDARD", 60, {"Roses", "are red ", "caf\x82\t!"},
       kCrLf + printed(5, "Roses") + printed(5, "are red ") + printed(5, "caf\x82\t!") + kJobEnd},
      {"boldface opening", "B", 60, {"a"}, "\x1b" "E" + kCrLf + printed(5, "a") + kJobEnd},
      {"italics opening", "I", 60, {"a"}, "\x1b" "4" + kCrLf + printed(5, "a") + kJobEnd},
      {"60 lines at 60 eject an empty page", "S", 60, numberedLines(60),
       kCrLf + numberedBody(60, 60) + kJobEnd},
      {"61 lines at 60", "S", 60, numberedLines(61), kCrLf + numberedBody(61, 60) + kJobEnd},
      {"page length 1", "S", 1, numberedLines(2), kCrLf + numberedBody(2, 1) + kJobEnd},
      {"negative page length never breaks", "S", -5, numberedLines(3),
       kCrLf + numberedBody(3, 1000) + kJobEnd},
      {"empty poem", "S", 60, {}, kCrLf + printed(5, "") + kJobEnd},
      {"exactly 80 printed characters", "S", 60, {eighty}, kCrLf + printed(5, eighty) + kJobEnd},
      {"81 printed characters break before the last", "S", 60, {eightyOne},
       kCrLf + printed(5, std::string(75, 'y')) + "y" + kCrLf + kJobEnd},
  };
  for (const Case& c : cases) {
    PrintHarness p;
    p.h.setPoem(c.lines);
    p.settings().pageLength = c.pageLength;
    if (c.style == "B") p.settings().printCodes = "\x1b" "E";
    if (c.style == "I") p.settings().printCodes = "\x1b" "4";
    printWholePoem(*p.h.program);
    EXPECT_EQ(p.printer.bytes, c.expected) << c.name;
    EXPECT_EQ(p.printer.jobsEnded, 1) << c.name;
  }
}

TEST(PrintJob, MarginTooWideOpensTheMarginScreenBeforeSending) {
  PrintHarness p;
  p.h.setPoem({"abc"});
  p.settings().screenWidth = 74;
  p.settings().leftMargin = 10;
  // 74 + 10 is over 80, so the margin is lowered to 80 - 74 = 6. The hook runs when the job
  // begins; the flag starts false, so a job that never begins fails the test as well.
  bool marginAnsweredBeforeJob = false;
  p.printer.onBegin = [&] { marginAnsweredBeforeJob = p.h.console.scriptDone(); };
  p.h.console.type("\r");  // Enter keeps the lowered margin
  printWholePoem(*p.h.program);
  EXPECT_TRUE(marginAnsweredBeforeJob);
  EXPECT_EQ(p.settings().leftMargin, 6);
  EXPECT_EQ(p.printer.bytes, kCrLf + printed(6, "abc") + kJobEnd);
  // The writing box is back: the margin screen is gone.
  EXPECT_EQ(p.h.console.rowText(13).find("current value"), std::string::npos);
}

TEST(PrintJob, SumOfExactly80NeedsNoMarginScreen) {
  PrintHarness p;
  p.settings().screenWidth = 70;
  p.settings().leftMargin = 10;
  printWholePoem(*p.h.program);  // no key scripted: a screen would stop the run
  EXPECT_EQ(p.printer.bytes, kCrLf + printed(10, "") + kJobEnd);
}

TEST(PrintJob, FailuresStopTheJobWhereTheyStrike) {
  struct Case {
    const char* name;
    int leftMargin;
    std::optional<std::size_t> failAfter;
    ErrorKind failKind;
    ErrorKind expectedKind;
    std::string sentBefore;
  };
  // The limit 2 + 9 + 3 counts the bytes let through: the line end of the style line, the first
  // poem line (5 blanks, ab, line end) and three blanks of the second margin.
  const std::vector<Case> cases = {
      {"negative margin: style line only", -3, std::nullopt, ErrorKind::DeviceTimeout,
       ErrorKind::IllegalFunctionCall, kCrLf},
      {"printer timeout in the second line", 5, 2 + 9 + 3, ErrorKind::DeviceTimeout,
       ErrorKind::DeviceTimeout, kCrLf + printed(5, "ab") + "   "},
  };
  for (const Case& c : cases) {
    PrintHarness p;
    p.h.setPoem({"ab", "cd"});
    p.settings().leftMargin = c.leftMargin;
    p.printer.failAfter = c.failAfter;
    p.printer.failKind = c.failKind;
    try {
      printWholePoem(*p.h.program);
      // ADD_FAILURE does not leave the test, so the checks of the bytes and job counts still run.
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.kind(), c.expectedKind) << c.name;
    }
    EXPECT_EQ(p.printer.bytes, c.sentBefore) << c.name;
    EXPECT_EQ(p.printer.jobsAbandoned, 1) << c.name;
    EXPECT_EQ(p.printer.jobsEnded, 0) << c.name;
    EXPECT_EQ(p.settings().leftMargin, c.leftMargin) << c.name;
  }
}

TEST(PrintJob, UnavailablePrinterFailsBeforeAnythingAndKeepsThePoem) {
  ProgramHarness h;  // its printer is never there
  h.setPoem({"first", "second"});
  try {
    printWholePoem(*h.program);
    FAIL() << "printing went on without a printer";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.kind(), ErrorKind::DeviceUnavailable);
  }
  EXPECT_EQ(h.poem().lineCount, 2);
  EXPECT_EQ(h.line(1), "first");
  EXPECT_EQ(h.line(2), "second");
  EXPECT_EQ(h.settings().leftMargin, 5);
}

TEST(PrintPoem, AnythingButYesSendsNothing) {
  for (KeyCode key : {KeyCode{'n'}, KeyCode{'N'}, kKeyEsc, kKeyEnter}) {
    PrintHarness p;
    // One key is all the script holds. A ProgramStop is let pass below, since what counts is that
    // no job was begun.
    p.h.console.keyCode(key);
    try {
      printPoem(*p.h.program);
    } catch (const ProgramStop&) {
    }
    EXPECT_EQ(p.printer.jobsBegun, 0) << key;
    EXPECT_EQ(p.printer.bytes, "") << key;
  }
}

}  // namespace
}  // namespace lyra
