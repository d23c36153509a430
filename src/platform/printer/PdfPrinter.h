#pragma once
#include <memory>
#include <string>

#include "platform/printer/JobInterpreter.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PdfRenderer.h"
#include "state/Printer.h"

namespace lyra {

// A printer for the printers of today: the job's bytes are read as a
// printer of the job language would print them, the pages drawn as a PDF,
// and the PDF handed to `sink` (a spooler queue, a file) as one job. The
// sink's job is opened with this one, so a missing destination fails
// before anything is sent; a job stopped half way hands over nothing.
class PdfPrinter : public Printer {
 public:
  PdfPrinter(std::unique_ptr<Printer> sink, PaperSize paper, JobEncoding encoding = JobEncoding::Cp437);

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
  std::unique_ptr<PdfFonts> fonts_;  // found at the first job, kept for the next
};

}  // namespace lyra
