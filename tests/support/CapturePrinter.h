#pragma once
// A printer for tests: keeps every byte of the job and can fail on cue.

#include <functional>
#include <optional>
#include <string>

#include "state/ErrorKind.h"
#include "state/FileSystem.h"
#include "state/Printer.h"

namespace lyra::test {

class ProgramHarness;

class CapturePrinter : public Printer {
 public:
  std::string bytes;
  int jobsBegun = 0;
  int jobsEnded = 0;
  int jobsAbandoned = 0;
  // When set, the send that would pass this many bytes fails with
  // `failKind`, after taking the bytes up to that point.
  std::optional<std::size_t> failAfter;
  ErrorKind failKind = ErrorKind::DeviceTimeout;

  std::function<void()> onBegin;  // runs as a job begins

  std::string title;  // of the last job begun
  std::string location;  // what jobLocation tells
  bool utf8 = false;     // what takesUtf8 tells

  void beginJob(const std::string& jobTitle) override {
    ++jobsBegun;
    title = jobTitle;
    if (onBegin) onBegin();
  }
  void send(std::string_view sent) override;
  void endJob() override { ++jobsEnded; }
  void abandonJob() noexcept override { ++jobsAbandoned; }
  std::string jobLocation() const override { return location; }
  bool takesUtf8() const override { return utf8; }
};

// Builds the harness's program anew on the given file system and printer,
// with the state the harness starts from.
void rebuildProgram(ProgramHarness& harness, FileSystem& files, Printer& printer);

}  // namespace lyra::test
