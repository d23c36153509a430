#include "platform/printer/PdfPrinter.h"


namespace lyra {

PdfPrinter::PdfPrinter(std::unique_ptr<Printer> sink, PaperSize paper, JobEncoding encoding)
    : sink_(std::move(sink)), paper_(std::move(paper)), encoding_(encoding) {}

void PdfPrinter::beginJob(const std::string& title) {
  abandonJob();
  title_ = jobTextAsUtf8(title, encoding_);
  sink_->beginJob(title_);
  open_ = true;
}

void PdfPrinter::send(std::string_view bytes) { job_.append(bytes); }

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
  if (!fonts_) fonts_ = std::make_unique<PdfFonts>();
  const std::string pdf = renderPdf(pages, paper_, title_, *fonts_);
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
