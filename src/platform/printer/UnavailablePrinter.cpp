/*
 * Opening a job or sending bytes throws at once, while ending or abandoning one does nothing, so
 * cleanup cannot fail.
 */
#include "platform/printer/UnavailablePrinter.h"

#include "state/ErrorKind.h"

namespace lyra {

void UnavailablePrinter::beginJob(const std::string&) { throw ProgramError(ErrorKind::DeviceUnavailable); }
void UnavailablePrinter::send(std::string_view) { throw ProgramError(ErrorKind::DeviceUnavailable); }
void UnavailablePrinter::endJob() {}

}  // namespace lyra
