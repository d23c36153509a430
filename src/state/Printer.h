#pragma once
// The line printer: a byte sink for one print job at a time. Failures are
// raised as the printer error kinds (24 timeout, 25 fault or refused job,
// 27 out of paper, 68 not available).

#include <string>
#include <string_view>

namespace lyra {

class Printer {
 public:
  virtual ~Printer() = default;
  // Opens a job; raises 68 when there is no printer to send to. The title
  // (the poem's name) is for printers that keep one with the job.
  virtual void beginJob(const std::string& title) = 0;
  // Sends bytes exactly as given.
  virtual void send(std::string_view bytes) = 0;
  // Finishes the job; a refused job is raised here.
  virtual void endJob() = 0;
  // The job was stopped by a failure: what was sent stays sent, nothing
  // more is added and nothing is reported.
  virtual void abandonJob() noexcept = 0;
  // Where the last finished job can be found, for the writer to be told;
  // empty when it went to a printer.
  virtual std::string jobLocation() const { return {}; }
  // Whether the job's text may be UTF-8, every character of a poem: true
  // for a printer that draws its pages itself. A line printer takes the
  // bytes of code page 437.
  virtual bool takesUtf8() const { return false; }
};

}  // namespace lyra
