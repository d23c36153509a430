#pragma once
#include <memory>
#include <string>

#include "platform/printer/JobInterpreter.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PdfModule.h"
#include "state/Printer.h"

namespace lyra {

// A printer for the printers of today: the job's bytes are read as a
// printer of the job language would print them, the pages drawn as a PDF,
// and the PDF handed to `sink` (a spooler queue, a file) as one job. The
// sink's job is opened with this one, so a missing destination fails
// before anything is sent; a job stopped half way hands over nothing.
// The drawing is done by the PDF module at `modulePath`, in a process of
// its own for each job (see PdfDrawing.h): without a module, no job opens
// (kind 68); one that will not load fails the job with kind 68.
class PdfPrinter : public Printer {
 public:
  PdfPrinter(std::unique_ptr<Printer> sink, PaperSize paper, JobEncoding encoding = JobEncoding::Cp437,
             std::string modulePath = findPdfModule());

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override;
  std::string jobLocation() const override { return sink_->jobLocation(); }
  bool takesUtf8() const override { return encoding_ == JobEncoding::Utf8; }

 private:
  std::unique_ptr<Printer> sink_;
  PaperSize paper_;
  JobEncoding encoding_;
  std::string title_;  // UTF-8
  std::string job_;
  bool open_ = false;
  std::string modulePath_;

  static std::string findPdfModule();
  void requireModule() const;
  std::string drawn(const PrintedPages& pages) const;
};

}  // namespace lyra
