#pragma once
// The line printer: a byte sink for one print job at a time. Failures are
// raised as the printer error kinds (24 timeout, 25 fault, 27 out of paper,
// 68 not available).

#include <string_view>

namespace lyra {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void beginJob() = 0;
  virtual void send(std::string_view bytes) = 0;
  virtual void endJob() = 0;
};

}  // namespace lyra
