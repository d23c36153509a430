#pragma once
#include <string>

#include "platform/printer/PrinterWrite.h"
#include "state/Printer.h"

namespace lyra {

// A printer reached through a path: a printer's device file, a named pipe
// or an ordinary file to look at. Each job is added to what the path
// already holds, as a printer adds pages.
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path, int stallMillis = kPrinterStallMillis);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override;

 private:
  std::string path_;
  int stallMillis_;
  int fd_ = -1;
};

}  // namespace lyra
