/*
 * Picks a printer at the start of each job; the later calls of that job go to the same one.
 */
#include "platform/printer/DefaultQueueFallback.h"

namespace lyra {

DefaultQueueFallback::DefaultQueueFallback(std::unique_ptr<Printer> spooler, std::unique_ptr<Printer> file,
                                           std::function<bool()> hasDefaultQueue)
    : spooler_(std::move(spooler)), file_(std::move(file)), hasDefaultQueue_(std::move(hasDefaultQueue)) {}

// The old job is abandoned before toFile_ changes, while chosen() still means the printer that
// holds it.
void DefaultQueueFallback::beginJob(const std::string& title) {
  chosen().abandonJob();
  toFile_ = !hasDefaultQueue_();
  chosen().beginJob(title);
}

}  // namespace lyra
