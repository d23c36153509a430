#include "platform/printer/PdfPrinter.h"

#include <unistd.h>

#include <vector>

#include "state/ErrorKind.h"
#include "platform/files/ProgramLocation.h"
#include "platform/printer/PdfDrawing.h"
#include "platform/printer/PdfLayout.h"

namespace lyra {

PdfPrinter::PdfPrinter(std::unique_ptr<Printer> sink, PaperSize paper, JobEncoding encoding, std::string modulePath)
    : sink_(std::move(sink)), paper_(std::move(paper)), encoding_(encoding), modulePath_(std::move(modulePath)) {}

std::string PdfPrinter::findPdfModule() { return findModulePath(kPdfModuleFile); }

// The module itself is loaded by the drawing's own process; here it is only
// looked for, so that a job without one fails before it starts.
void PdfPrinter::requireModule() const {
  if (modulePath_.empty() || ::access(modulePath_.c_str(), R_OK) != 0)
    throw ProgramError(ErrorKind::DeviceUnavailable, "no PDF module at '" + modulePath_ + "'");
}

void PdfPrinter::beginJob(const std::string& title) {
  abandonJob();
  // Before the sink's job opens, so that a missing module leaves nothing
  // behind.
  requireModule();
  title_ = jobTextAsUtf8(title, encoding_);
  sink_->beginJob(title_);
  open_ = true;
}

void PdfPrinter::send(std::string_view bytes) { job_.append(bytes); }

// The pages as the module takes them: arrays that point into `pages`.
std::string PdfPrinter::drawn(const PrintedPages& pages) const {
  std::vector<LyraPdfRun> runs;
  std::vector<LyraPdfLine> lines;
  std::vector<LyraPdfPage> sheets;
  std::size_t runCount = 0, lineCount = 0;
  for (const PrintedPage& page : pages) {
    lineCount += page.lines.size();
    for (const PrintedLine& line : page.lines) runCount += line.runs.size();
  }
  // Reserved in full, so that the pointers taken below stay valid.
  runs.reserve(runCount);
  lines.reserve(lineCount);
  sheets.reserve(pages.size());
  for (const PrintedPage& page : pages) {
    sheets.push_back({lines.data() + lines.size(), page.lines.size()});
    for (const PrintedLine& line : page.lines) {
      lines.push_back({runs.data() + runs.size(), line.runs.size()});
      for (const PrintedRun& run : line.runs) runs.push_back({run.column, run.text.c_str(), run.bold, run.italic});
    }
  }
  const LyraPdfJob job{sheets.data(), sheets.size(), paper_.widthPoints, paper_.heightPoints, title_.c_str()};
  return drawPdfApart(modulePath_, job);
}

void PdfPrinter::endJob() {
  if (!open_) return;
  // Until the sink has the whole PDF, a failure leaves it nothing.
  struct SinkJob {
    PdfPrinter& printer;
    bool handedOver = false;
    ~SinkJob() {
      if (!handedOver) printer.abandonJob();
    }
  } sinkJob{*this};
  const PrintedPages pages = interpretJob(job_, JobFormat{encoding_, pdfLinesPerPage(paper_)});
  const std::string pdf = drawn(pages);
  sink_->send(pdf);
  sinkJob.handedOver = true;
  open_ = false;
  job_.clear();
  sink_->endJob();
}

void PdfPrinter::abandonJob() noexcept {
  job_.clear();
  if (!open_) return;
  open_ = false;
  sink_->abandonJob();
}

}  // namespace lyra
