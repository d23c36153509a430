#include "platform/printer/PrinterChoice.h"

#include "platform/printer/DevicePrinter.h"
#include "platform/printer/SpoolerPrinter.h"

namespace lyra {

std::unique_ptr<Printer> makePrinter(const std::string& destination) {
  // Spooler queue names never hold a slash, so a slash means a path.
  if (destination.find('/') != std::string::npos) return std::make_unique<DevicePrinter>(destination);
  return std::make_unique<SpoolerPrinter>(destination);
}

}  // namespace lyra
