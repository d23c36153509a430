/*
 * Checks interpretJob, which turns the bytes of a printer job into pages, lines and styled runs of
 * text. The first test takes its jobs from a real run of printWholePoem, recorded by
 * CapturePrinter; the others write the bytes by hand to reach cut commands, full sheets and
 * malformed UTF-8. Expected pages are put together by the small builders and compared as whole
 * values. Columns and lines count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printer/JobInterpreter.h"
#include "print/PrintPoem.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

PrintedRun plain(int column, std::string text) { return {column, std::move(text), false, false}; }
PrintedRun bold(int column, std::string text) { return {column, std::move(text), true, false}; }
PrintedRun italic(int column, std::string text) { return {column, std::move(text), false, true}; }

PrintedLine line(std::vector<PrintedRun> runs) { return {std::move(runs)}; }
const PrintedLine kEmptyLine{};

// A page whose first line is empty (the style line, or the line feed after
// a form feed) and whose further lines hold one run each, margin 5.
PrintedPage pageOf(const std::vector<std::string>& texts, bool boldRuns = false, bool italicRuns = false) {
  PrintedPage page;
  page.lines.push_back(kEmptyLine);
  // Column 5 is fixed here, so a job with another margin needs its lines spelled out, as the
  // margin 12 case does: 12 plus two leading blanks puts the run at column 14.
  for (const std::string& text : texts) page.lines.push_back(line({{5, text, boldRuns, italicRuns}}));
  return page;
}

std::vector<std::string> numbered(int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The job that Print sends for that poem and settings.
std::string jobFor(const std::vector<std::string>& lines, const std::string& printCodes = "", int pageLength = 60,
                   int leftMargin = 5) {
  test::ProgramHarness h;
  test::CapturePrinter printer;
  test::rebuildProgram(h, h.files, printer);
  h.setPoem(lines);
  h.settings().printCodes = printCodes;
  h.settings().pageLength = pageLength;
  h.settings().leftMargin = leftMargin;
  printWholePoem(*h.program);
  return printer.bytes;
}

// Lists a run as line:column, its styles and its text, so Roses on a default page gives "1:5
// [Roses]" under "page 1". Pages count from 1 but lines from 0. A line without runs prints nothing
// and shows up as a gap in the line numbers.
std::string describe(const PrintedPages& pages) {
  std::string out;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    out += "page " + std::to_string(p + 1) + "\n";
    for (std::size_t l = 0; l < pages[p].lines.size(); ++l)
      for (const PrintedRun& run : pages[p].lines[l].runs)
        out += "  " + std::to_string(l) + ":" + std::to_string(run.column) + (run.bold ? " bold" : "") +
               (run.italic ? " italic" : "") + " [" + run.text + "]\n";
  }
  return out;
}

// A page that received nothing but line ends compares equal to PrintedPage{}: at page length 1 the
// closing form feed ejects a third page that holds just the line end sent after the second break.
// The reset and line ends behind the last form feed make no page.
TEST(JobInterpreter, TheJobsOfPrintBecomeTheirPages) {
  struct Case {
    const char* name;
    std::string job;
    PrintedPages expected;
  };
  // With the margin of 5, 75 characters end in column 79, the last of the 80. 76 are one too many:
  // the leftover y starts the next line at column 0, without the margin.
  const std::string seventyFive(75, 'x');
  const std::string seventySix(76, 'y');
  const std::vector<Case> cases = {
      // Accents, box rules and shades print as the screen shows them; a
      // tab takes no column, as the printer line counts it; trailing
      // blanks leave no trace.
      {"defaults", jobFor({"Roses", "are red ", "caf\x82\t!", "\xb0\xc4\xc4\xbf"}),
       {pageOf({"Roses", "are red", "café!", "░──┐"})}},
      {"boldface", jobFor({"a b", "c"}, "\x1b" "E"), {pageOf({"a b", "c"}, true)}},
      {"italics", jobFor({"a"}, "\x1b" "4"), {pageOf({"a"}, false, true)}},
      {"margin 12", jobFor({"  two blanks"}, "", 60, 12), {PrintedPage{{kEmptyLine, line({plain(14, "two blanks")})}}}},
      {"page length 1", jobFor({"one", "two"}, "", 1), {pageOf({"one"}), pageOf({"two"}), PrintedPage{}}},
      // 60 lines fill the page, and the closing form feed ejects an empty one.
      {"60 lines at 60", jobFor(numbered(1, 60)), {pageOf(numbered(1, 60)), PrintedPage{}}},
      {"61 lines at 60", jobFor(numbered(1, 61)), {pageOf(numbered(1, 60)), pageOf({"line 61"})}},
      {"80 characters", jobFor({seventyFive}), {pageOf({seventyFive})}},
      {"81 characters: the last on the next line", jobFor({seventySix}),
       {PrintedPage{{kEmptyLine, line({plain(5, std::string(75, 'y'))}), line({plain(0, "y")})}}}},
      {"empty poem: one blank sheet", jobFor({}), {PrintedPage{}}},
  };
  for (const Case& c : cases) {
    const PrintedPages pages = interpretJob(c.job);
    EXPECT_EQ(pages, c.expected) << c.name << "\n" << describe(pages) << "expected\n" << describe(c.expected);
  }
}

TEST(JobInterpreter, StreamsOfAnyBytesStaySound) {
  struct Case {
    const char* name;
    std::string job;
    PrintedLine expected;  // of the one page
  };
  // Literals are split after a hex escape when the next letter is itself a hex digit, since
  // "\x1bEb" would be read as one long escape. The length 10 keeps a zero byte in the job, where a
  // bare literal would end. Columns count printed characters alone: in the first case a to e take
  // columns 0 to 4 despite four commands between them, and d is italic only, because F ends bold
  // and leaves italics in force.
  const std::vector<Case> cases = {
      {"styles switched on and off", "a\x1b" "Eb\x1b" "4c\x1b" "Fd\x1b" "5e",
       line({plain(0, "a"), bold(1, "b"), {2, "c", true, true}, italic(3, "d"), plain(4, "e")})},
      {"reset ends both styles", "\x1b" "E\x1b" "4a\x1b@b", line({{0, "a", true, true}, plain(1, "b")})},
      {"a blank between styles belongs to neither", "\x1b" "Ea \x1b" "Fb", line({bold(0, "a"), plain(2, "b")})},
      {"parameters are skipped, line feeds among them", "a\x1b-\n\x1bW\x01" "b\x1b$\r\x0c" "c",
       line({plain(0, "abc")})},
      {"page length in lines and in inches", std::string("a\x1b" "C\x06" "b\x1b" "C\x00\x0b" "c", 10),
       line({plain(0, "abc")})},
      {"extended command with its length", std::string("a\x1b(U\x03\x00\n\n\nb", 10), line({plain(0, "ab")})},
      {"unknown command: the ESC alone is dropped", "a\x1bzb\x1b\x1b" "E!", line({plain(0, "azb"), bold(3, "!")})},
      {"other control bytes print nothing", "a\x07\x08\x0e\x7f" "b", line({plain(0, "a\xe2\x8c\x82" "b")})},
      {"a carriage return prints over the line", "abc\rX", line({plain(0, "Xbc")})},
      {"cut after ESC", "ab\x1b", line({plain(0, "ab")})},
      {"cut in the parameters", "ab\x1b(U\x05\x00xy", line({plain(0, "ab")})},
      {"cut in the length", "ab\x1b(U\x05", line({plain(0, "ab")})},
  };
  for (const Case& c : cases) {
    const PrintedPages pages = interpretJob(c.job);
    // An ASSERT leaves the test at once, which keeps pages[0] and lines[0] from being read when
    // there are none.
    ASSERT_EQ(pages.size(), 1u) << c.name << "\n" << describe(pages);
    ASSERT_EQ(pages[0].lines.size(), 1u) << c.name << "\n" << describe(pages);
    EXPECT_EQ(pages[0].lines[0], c.expected) << c.name << "\n" << describe(pages);
  }
}

TEST(JobInterpreter, SheetsHoldTheirLinesAndOnlyInkedEndsArePages) {
  // The second field limits the lines of a sheet, here to three.
  JobFormat threeLines{JobEncoding::Cp437, 3};
  // The fourth line goes on a new sheet; the line feeds after the last
  // character make no sheet of their own.
  EXPECT_EQ(interpretJob("1\n2\n3\n4\n\n\n\n\n", threeLines),
            (PrintedPages{PrintedPage{{line({plain(0, "1")}), line({plain(0, "2")}), line({plain(0, "3")})}},
                          PrintedPage{{line({plain(0, "4")})}}}));
  // A form feed always ends its page, even an empty one.
  EXPECT_EQ(interpretJob("\f\f"), (PrintedPages{PrintedPage{}, PrintedPage{}}));
  // 160 characters without a line end take two full lines.
  const PrintedPages wrapped = interpretJob(std::string(160, 'w'));
  ASSERT_EQ(wrapped.size(), 1u);
  EXPECT_EQ(wrapped[0].lines, (std::vector<PrintedLine>{line({plain(0, std::string(80, 'w'))}),
                                                      line({plain(0, std::string(80, 'w'))})}));
}

// Malformed input is marked with U+FFFD, the bytes ef bf bd, once for each rejected byte: the
// surrogate's three bytes give three marks, the cut character's two give two. Decoding goes on
// behind a mark, as the b after the stray byte shows.
TEST(JobInterpreter, Utf8JobsDecodeAndMarkWhatIsMalformed) {
  const JobFormat utf8{JobEncoding::Utf8, 0};
  struct Case {
    const char* name;
    std::string job;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"two, three and four bytes", "\xc3\xa9\xe2\x94\x80\xf0\x9f\x8c\xb9", "é─🌹"},
      {"stray continuation byte", "a\x80" "b", "a\xef\xbf\xbd" "b"},
      {"overlong form", "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
      {"surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"cut at the end", "a\xe2\x94", "a\xef\xbf\xbd\xef\xbf\xbd"},
      {"C1 control prints nothing", "a\xc2\x85" "b", "ab"},
  };
  for (const Case& c : cases) {
    const PrintedPages pages = interpretJob(c.job, utf8);
    ASSERT_EQ(pages.size(), 1u) << c.name;
    EXPECT_EQ(pages[0].lines, std::vector<PrintedLine>{line({plain(0, c.text)})}) << c.name;
  }
  // Every character takes one column, however many bytes it has.
  const PrintedPages accents = interpretJob(std::string(40, ' ') + "\xc3\xa9" + "x", utf8);
  // The x belongs to the same run as the é, because the two bytes of é move the column on by one.
  EXPECT_EQ(accents[0].lines[0], line({plain(40, "éx")}));

  // The text conversion alone, without pages: the tab vanishes, and a byte that is not UTF-8
  // becomes one U+FFFD.
  EXPECT_EQ(jobTextAsUtf8("CAF\x90\t", JobEncoding::Cp437), "CAFÉ");
  EXPECT_EQ(jobTextAsUtf8("CAF\xc3\x89\xff", JobEncoding::Utf8), "CAFÉ\xef\xbf\xbd");
}

}  // namespace
}  // namespace lyra
