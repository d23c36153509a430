/*
 * Collects a print job's bytes in memory and throws part way through a send that would pass the
 * set byte count.
 */
#include "support/CapturePrinter.h"

#include "support/ProgramHarness.h"

namespace lyra::test {

void CapturePrinter::send(std::string_view sent) {
  // With failAfter 10 and 8 bytes held, a send of 5 keeps 2 and throws.
  if (failAfter && bytes.size() + sent.size() > *failAfter) {
    bytes.append(sent.substr(0, *failAfter - bytes.size()));
    throw ProgramError(failKind);
  }
  bytes.append(sent);
}

void rebuildProgram(ProgramHarness& harness, FileSystem& files, Printer& printer) {
  harness.usePlatform(harness.console, files, &printer);
}

}  // namespace lyra::test
