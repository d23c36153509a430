#include "platform/printer/PrinterChoice.h"

#include "console/AsciiCase.h"
#include "platform/printer/DefaultQueue.h"
#include "platform/printer/DefaultQueueFallback.h"
#include "platform/printer/DevicePrinter.h"
#include "platform/printer/DocumentFilePrinter.h"
#include "platform/printer/PdfPrinter.h"
#include "platform/printer/SpoolerPrinter.h"

namespace lyra {

namespace {

bool isPdfPath(const std::string& destination) {
  return destination.size() > 4 && lowerCasedAscii(destination.substr(destination.size() - 4)) == ".pdf";
}

}  // namespace

std::unique_ptr<Printer> makePrinter(const PrinterRequest& request, const PaperSize& paper) {
  const std::string& destination = request.destination;
  // Spooler queue names never hold a slash, so a slash means a path.
  const bool isPath = destination.find('/') != std::string::npos || isPdfPath(destination);
  if (isPath && (request.raw || !isPdfPath(destination))) return std::make_unique<DevicePrinter>(destination);
  if (request.raw) return std::make_unique<SpoolerPrinter>(destination, SpooledAs::RawBytes);
  // The pages are drawn here, so they show every character of the poem.
  if (isPath)
    return std::make_unique<PdfPrinter>(std::make_unique<DocumentFilePrinter>(destination), paper, JobEncoding::Utf8);
  auto spooled = std::make_unique<PdfPrinter>(std::make_unique<SpoolerPrinter>(destination, SpooledAs::Document),
                                              paper, JobEncoding::Utf8);
  if (!destination.empty()) return spooled;
  // No destination chosen: with no default queue either, the poem becomes a
  // PDF of its own name in the poem folder rather than a failure.
  auto toFile = std::make_unique<PdfPrinter>(
      std::make_unique<DocumentFilePrinter>(kFallbackPdfName, PathFolder::AtJob), paper, JobEncoding::Utf8);
  return std::make_unique<DefaultQueueFallback>(std::move(spooled), std::move(toFile),
                                                [] { return spoolerHasDefaultQueue(); });
}

}  // namespace lyra
