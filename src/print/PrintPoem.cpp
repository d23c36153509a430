#include "print/PrintPoem.h"

#include <string>

#include "console/Cp437.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "files/AskYesNo.h"
#include "options/PrinterSettings.h"
#include "print/PrinterLine.h"

namespace lyra {

namespace {

constexpr char kFormFeed = '\f';
constexpr const char* kPrinterReset = "\x1b@";
constexpr int kNoticeRow = 21;  // where "Print poem? (Y/N)" stood
constexpr int kReplacedNoticeCol = 10;
constexpr const char* kReplacedNotice = "The printer lacks some of this poem's letters: they print as ?";
constexpr std::size_t kNoticeWidth = 79;
constexpr int kNoticeSeconds = 2;

// A failure half way leaves what was sent with the printer; the closing
// form feed and the reset are not added.
class JobGuard {
 public:
  JobGuard(Printer& printer, const std::string& title) : printer_(printer) { printer_.beginJob(title); }
  ~JobGuard() {
    if (!finished_) printer_.abandonJob();
  }
  void finish() {
    finished_ = true;
    printer_.endJob();
  }
  JobGuard(const JobGuard&) = delete;
  JobGuard& operator=(const JobGuard&) = delete;

 private:
  Printer& printer_;
  bool finished_ = false;
};

void fitMarginToPrinterLine(Program& program) {
  const Settings& s = program.settings;
  if (s.screenWidth + s.leftMargin <= PrinterLine::kColumns) return;
  editLeftMargin(program);
  redrawWritingBox(program);
}

// The blanks before every line; a negative margin cannot be made into
// blanks and stops the job.
std::string marginBlanks(int leftMargin) {
  if (leftMargin < 0)
    throw ProgramError(ErrorKind::IllegalFunctionCall, "negative left margin");
  return std::string(static_cast<std::size_t>(leftMargin), ' ');
}

// A line printer takes code page 437, and a character it has no byte for
// goes out as a question mark; a printer that draws its own pages takes
// every character, in UTF-8.
std::string printerBytes(const Printer& printer, const PoemLine& line) {
  return printer.takesUtf8() ? unicode::toUtf8(line) : cp437::encodeReplacing(line, '?');
}

bool printerHoldsPoem(const Program& program) {
  if (program.printer.takesUtf8()) return true;
  for (int i = 1; i <= program.poem.lineCount; ++i)
    if (!cp437::holds(program.poem.lineAt(i))) return false;
  return true;
}

// Said before the job, so that the writer knows before the paper does.
// The menu draws the writing screen afresh after printing.
void noticeReplacedCharacters(Program& program) {
  Console& c = program.console;
  c.setColors(7, 0);
  c.printAt(kNoticeRow, kReplacedNoticeCol, kReplacedNotice);
  c.setColors(program.settings.textColor, program.settings.backColor);
  c.pause(kNoticeSeconds);
}

void sendPoemLines(Program& program, PrinterLine& out) {
  const Settings& s = program.settings;
  const int lineCount = program.poem.lineCount;
  int pageLineCount = 0;
  for (int i = 1; i <= lineCount; ++i) {
    out.write(marginBlanks(s.leftMargin));
    out.write(printerBytes(program.printer, program.poem.lineAt(i)));
    out.endLine();
    // An equality: a page length below 1 never breaks a page.
    if (++pageLineCount == s.pageLength) {
      out.write(std::string(1, kFormFeed));
      out.endLine();
      pageLineCount = 0;
    }
  }
}

// A job that became a file: the row of the question says where it is, for a
// moment that a key ends early; the menu then brings the writing screen
// back. A long path keeps its end, where the file's name is.
void showJobLocation(Program& program) {
  const std::string location = program.printer.jobLocation();
  if (location.empty()) return;
  std::string notice = "Printed to " + location;
  if (notice.size() > kNoticeWidth) notice = "Printed to ..." + location.substr(location.size() - (kNoticeWidth - 14));
  Console& c = program.console;
  c.setColors(15, 0);
  c.printAt(kNoticeRow, 1 + static_cast<int>(kNoticeWidth - notice.size()) / 2, notice);
  c.pause(kNoticeSeconds);
}

}  // namespace

void printWholePoem(Program& program) {
  fitMarginToPrinterLine(program);
  JobGuard job(program.printer, program.settings.fileName);
  PrinterLine out(program.printer, program.printer.takesUtf8());
  out.write(program.settings.printCodes);
  out.endLine();
  sendPoemLines(program, out);
  out.write(std::string(1, kFormFeed));
  out.endLine();
  out.write(kPrinterReset);
  out.endLine();
  job.finish();
}

void printPoem(Program& program) {
  if (!askYesNo(program, "Print poem? (Y/N)      ")) return;
  if (!printerHoldsPoem(program)) noticeReplacedCharacters(program);
  printWholePoem(program);
  showJobLocation(program);
}

}  // namespace lyra
