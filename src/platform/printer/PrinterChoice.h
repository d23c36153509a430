#pragma once
#include <memory>
#include <string>

#include "platform/printer/Printer.h"

namespace lyra {

// The printer for a destination given on the command line: empty is the
// spooler's default destination, a text with a slash is a device or file
// path, anything else a spooler queue name.
std::unique_ptr<Printer> makePrinter(const std::string& destination);

}  // namespace lyra
