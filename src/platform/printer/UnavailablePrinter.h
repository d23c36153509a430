#pragma once
#include "state/Printer.h"

namespace lyra {

// A printer that is never there: every job fails as not available.
class UnavailablePrinter : public Printer {
 public:
  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override {}
};

}  // namespace lyra
