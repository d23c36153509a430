#pragma once
#include <functional>
#include <memory>
#include <string>

#include "state/Printer.h"

namespace lyra {

// Where jobs go when no destination was chosen: to the spooler while it has
// a default queue, else to a file (NAME.pdf in the poem folder), whose place
// the writer is then told. The spooler is asked at each job, so a queue set
// up during the run is used from then on.
class DefaultQueueFallback : public Printer {
 public:
  DefaultQueueFallback(std::unique_ptr<Printer> spooler, std::unique_ptr<Printer> file,
                       std::function<bool()> hasDefaultQueue);

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override { chosen().send(bytes); }
  void endJob() override { chosen().endJob(); }
  void abandonJob() noexcept override { chosen().abandonJob(); }
  std::string jobLocation() const override { return chosen().jobLocation(); }
  bool takesUtf8() const override { return chosen().takesUtf8(); }

 private:
  Printer& chosen() const { return toFile_ ? *file_ : *spooler_; }

  std::unique_ptr<Printer> spooler_;
  std::unique_ptr<Printer> file_;
  std::function<bool()> hasDefaultQueue_;
  bool toFile_ = false;  // where the current (or last) job went
};

}  // namespace lyra
