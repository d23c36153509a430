/*
 * Sends print jobs straight to a path, through a descriptor that is open only during a job.
 * beginJob opens it, send writes to it, and endJob or abandonJob closes it; fd_ is -1 between
 * jobs. Bytes already sent are not taken back when a job is abandoned.
 */
#include "platform/printer/DevicePrinter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/printer/JobPath.h"
#include "state/ErrorKind.h"

namespace lyra {

DevicePrinter::DevicePrinter(std::string path, int stallMillis)
    : path_(std::move(path)), stallMillis_(stallMillis) {}

DevicePrinter::~DevicePrinter() { abandonJob(); }

void DevicePrinter::beginJob(const std::string& title) {
  // A job still open is closed first, or its descriptor would be lost when fd_ is overwritten.
  abandonJob();
  const std::string path = withPoemName(path_, title);
  // Non-blocking, so that a printer that stops taking bytes is noticed
  // as a timeout; a named pipe with no reader fails at once.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC,
               0644);
  if (fd_ < 0)
    throw ProgramError(ErrorKind::DeviceUnavailable, path + ": " + std::strerror(errno));
}

void DevicePrinter::send(std::string_view bytes) {
  if (fd_ < 0) throw ProgramError(ErrorKind::DeviceUnavailable, "no print job open");
  if (writeWithin(fd_, bytes, stallMillis_) == WriteOutcome::ReaderGone)
    throw ProgramError(ErrorKind::DeviceFault, path_ + ": reader went away");
}

void DevicePrinter::endJob() {
  if (fd_ < 0) return;
  int fd = fd_;
  // Cleared before close, so that after a failure here the destructor does not close the number a
  // second time.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR)
    throw ProgramError(ErrorKind::DeviceFault, path_ + ": " + std::strerror(errno));
}

void DevicePrinter::abandonJob() noexcept {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace lyra
