#include "print/PrintPoem.h"

#include <string>

#include "core/Program.h"
#include "editor/WritingScreen.h"
#include "files/AskYesNo.h"
#include "options/PrinterSettings.h"
#include "print/PrinterLine.h"

namespace lyra {

namespace {

constexpr char kFormFeed = '\f';
constexpr const char* kPrinterReset = "\x1b@";
constexpr int kNoticeRow = 21;  // where "Print poem? (Y/N)" stood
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

void sendPoemLines(Program& program, PrinterLine& out) {
  const Settings& s = program.settings;
  const int lineCount = program.poem.lineCount;
  int pageLineCount = 0;
  for (int i = 1; i <= lineCount; ++i) {
    out.write(marginBlanks(s.leftMargin));
    out.write(program.poem.lineAt(i));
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
  PrinterLine out(program.printer);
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
  printWholePoem(program);
  showJobLocation(program);
}

}  // namespace lyra
