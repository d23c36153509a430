#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/printer/PrinterWrite.h"
#include "state/ErrorKind.h"
#include "state/Printer.h"

namespace lyra {

// How long the spooler's client may take to hand a finished job over.
constexpr int kSpoolerFinishMillis = 20000;

// What the spooler is handed: the printer's own bytes, which reach the
// printer untouched, or a document (a PDF) that the spooler prints on
// whatever printer the queue has.
enum class SpooledAs { RawBytes, Document };

// Print jobs go to the system's print spooler: the spooler's client
// program is started with a fixed argument vector (no shell) and reads the
// job on its standard input, so nothing typed or configured becomes part
// of a command. A document job carries its title.
class SpoolerPrinter : public Printer {
 public:
  // An empty `queue` is the spooler's default destination. `client` is
  // looked up on the search path when it holds no slash.
  explicit SpoolerPrinter(std::string queue, SpooledAs spooledAs = SpooledAs::RawBytes,
                          std::string client = "lp", int stallMillis = kPrinterStallMillis,
                          int finishMillis = kSpoolerFinishMillis);
  ~SpoolerPrinter() override;
  SpoolerPrinter(const SpoolerPrinter&) = delete;
  SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

  // The client's argument vector for a job of that title, its own name
  // first.
  std::vector<std::string> clientArguments(const std::string& title) const;

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override;

 private:
  void startClient(const std::string& title);
  // Waits for the client to end; false when it was still running at the
  // deadline.
  bool waitForClient(int waitMillis, int& status) noexcept;
  void stopClient() noexcept;
  std::string clientMessages() const;
  void closeDescriptors() noexcept;

  std::string queue_;
  SpooledAs spooledAs_;
  std::string client_;
  int stallMillis_;
  int finishMillis_;
  pid_t pid_ = -1;
  int jobFd_ = -1;       // the client's standard input
  int messagesFd_ = -1;  // what the client said on its error output
  bool clientStoppedReading_ = false;
};

// The error kind for a client that ended with a failure: no destination or
// no spooler to reach is "not available" (68), anything else a refused job
// (25). The messages are read in the C locale.
ErrorKind spoolerFailureKind(const std::string& messages);

}  // namespace lyra
