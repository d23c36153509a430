#pragma once
#include <memory>
#include <string>

#include "platform/printer/PaperSize.h"
#include "state/Printer.h"

namespace lyra {

// Where jobs go, as the command line says.
struct PrinterRequest {
  // Empty: the spooler's default destination, or when it has none a PDF
  // file of the poem's name in the poem folder. A path ending in .pdf (any
  // case): a PDF file. A path may hold {name}, the poem's name. Any other text with a slash: a printer's device
  // file or a capture file. Anything else: a spooler queue.
  std::string destination;
  // The printer's own bytes even to the spooler (a raw job), and to a .pdf
  // path as to any other path.
  bool raw = false;
};

// The file a job becomes when the spooler has no default queue.
constexpr const char* kFallbackPdfName = "{name}.pdf";

// The spooler and PDF files get PDFs on `paper`; paths get the job's
// bytes exactly as they were sent.
std::unique_ptr<Printer> makePrinter(const PrinterRequest& request, const PaperSize& paper = systemPaper());

}  // namespace lyra
