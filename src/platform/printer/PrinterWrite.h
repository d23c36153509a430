#pragma once
// Writing a print job's bytes to a descriptor without ever hanging the
// program: a printer that stops taking bytes is a timeout, not a freeze.

#include <string_view>

namespace lyra {

// How long a write may make no progress before the printer counts as not
// answering (device timeout, kind 24).
constexpr int kPrinterStallMillis = 10000;

enum class WriteOutcome { Written, ReaderGone };

// Writes every byte to a non-blocking descriptor. Returns ReaderGone when
// the other end of a pipe was closed (SIGPIPE is kept from the process);
// raises 24 when no byte could be written for `stallMillis`, 25 on any
// other write failure.
WriteOutcome writeWithin(int fd, std::string_view bytes, int stallMillis);

}  // namespace lyra
