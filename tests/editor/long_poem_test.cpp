// A poem at or over the line limit: every line within reach, and the
// all-lines-used warning never mixed with a question on its row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

const std::string kWarning = "All lines are used.  Delete a line with F3 before writing more.";

std::string trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// A poem longer than the limit is one held when the limit was lowered.
void startWithPoem(ProgramHarness& h, int maxLines, int lineCount) {
  h.settings().maxLines = std::max(maxLines, lineCount);
  h.setPoem(numberedLines(lineCount));
  h.settings().maxLines = maxLines;
}

// Down alone walks to the last line of a poem that fills the buffer (999
// lines under max-lines 999) and of one longer than a lowered limit; the
// keys that do not add a line work there as anywhere.
TEST(LongPoem, DownReachesTheLastLineAndItsKeysWork) {
  struct Case {
    int maxLines, lineCount;
  };
  for (const Case& c : {Case{999, 999}, Case{40, 45}}) {
    ProgramHarness h;
    startWithPoem(h, c.maxLines, c.lineCount);
    for (int i = 1; i < c.lineCount + 3; ++i) h.console.keyCode(kKeyDown);
    h.console.keyCode(kKeyEnd).key(8);
    h.resume();
    EXPECT_EQ(h.editor().currentLine(), c.lineCount) << c.maxLines;
    const std::string last = "line " + std::to_string(c.lineCount);
    EXPECT_EQ(trimmed(h.line(c.lineCount)), last.substr(0, last.size() - 1)) << c.maxLines;
    EXPECT_EQ(h.poem().lineCount, c.lineCount);
    // The cursor's line is on the window's last row, the warning below it.
    EXPECT_EQ(h.console.cursor().row, h.program->window.firstTextRow + h.program->window.visibleRows - 1);
    EXPECT_EQ(h.console.text(21, 10, static_cast<int>(kWarning.size())), kWarning);

    // Enter adds no line and typing is refused; F3 deletes the last line.
    ProgramHarness more;
    startWithPoem(more, c.maxLines, c.lineCount);
    for (int i = 1; i < c.lineCount; ++i) more.console.keyCode(kKeyDown);
    more.console.keyCode(kKeyEnter).type("x").keyCode(kKeyF3);
    more.resume();
    EXPECT_EQ(more.poem().lineCount, c.lineCount - 1);
    EXPECT_EQ(trimmed(more.line(c.lineCount - 1)), "line " + std::to_string(c.lineCount - 1));
  }
}

TEST(LongPoem, PageDownReachesTheLastLine) {
  ProgramHarness h;
  startWithPoem(h, 999, 999);
  for (int i = 0; i < 80; ++i) h.console.keyCode(kKeyPgDn);
  h.resume();
  EXPECT_EQ(h.editor().currentLine(), 999);
  EXPECT_EQ(h.console.text(h.program->window.firstTextRow, h.program->window.textLeft, 8), "line 999");
}

// Row 21 while each question waits for its key: the question alone, the
// warning nowhere beside it; the warning is back once the question is gone.
TEST(LongPoem, QuestionsNeverShareTheWarningRow) {
  struct Case {
    const char* keys;
    std::string question;
  };
  const Case cases[] = {
      {"n", "Clear for new poem (Y/N)"},  {"l", "Retrieve a poem? (Y/N)   "},
      {"s", "Save current poem? (Y/N)"},  {"d", "Delete a poem? (Y/N)   "},
      {"p", "Print poem? (Y/N)      "},   {"x", "Exit the program? (Y/N) "},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    startWithPoem(h, 40, 38);
    h.console.alt().type(c.keys);
    h.resume();
    const std::string expected = std::string(27, ' ') + c.question;
    EXPECT_EQ(h.console.rowText(21), expected + std::string(80 - expected.size(), ' ')) << c.keys;

    ProgramHarness after;
    startWithPoem(after, 40, 38);
    after.console.alt().type(c.keys).type("n");
    after.resume();
    EXPECT_EQ(after.console.text(21, 10, static_cast<int>(kWarning.size())), kWarning) << c.keys;
  }
}

// The menu bar's own hint on row 21 stands alone too.
TEST(LongPoem, MenuHintNeverSharesTheWarningRow) {
  ProgramHarness h;
  startWithPoem(h, 40, 38);
  h.console.alt();
  h.resume();
  const std::string expected = std::string(27, ' ') + "Press a HIGHLIGHTED key";
  EXPECT_EQ(h.console.rowText(21), expected + std::string(80 - expected.size(), ' '));
}

}  // namespace
}  // namespace lyra
