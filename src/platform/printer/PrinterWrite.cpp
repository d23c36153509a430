#include "platform/printer/PrinterWrite.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "state/ErrorKind.h"

namespace lyra {

namespace {

// Blocks SIGPIPE while it lives, so a write to a pipe whose reader has gone
// fails with EPIPE instead of ending the program; a SIGPIPE raised by
// that write is taken off the pending set before the old mask comes back.
class PipeSignalBlock {
 public:
  PipeSignalBlock() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    sigprocmask(SIG_BLOCK, &pipeOnly_, &previous_);
  }
  ~PipeSignalBlock() {
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) && !sigismember(&previous_, SIGPIPE)) {
      timespec zero{};
      sigtimedwait(&pipeOnly_, nullptr, &zero);
    }
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalBlock(const PipeSignalBlock&) = delete;
  PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;

 private:
  sigset_t pipeOnly_;
  sigset_t previous_;
};

// Waits until the descriptor takes bytes again; false when it did not
// within the time.
bool waitWritable(int fd, int stallMillis) {
  pollfd watch{fd, POLLOUT, 0};
  for (;;) {
    int ready = ::poll(&watch, 1, stallMillis);
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) throw ProgramError(ErrorKind::DeviceFault, "printer poll failed");
  }
}

}  // namespace

WriteOutcome writeWithin(int fd, std::string_view bytes, int stallMillis) {
  PipeSignalBlock pipeSignalBlocked;
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE) return WriteOutcome::ReaderGone;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitWritable(fd, stallMillis))
        throw ProgramError(ErrorKind::DeviceTimeout, "printer took no bytes in time");
      continue;
    }
    throw ProgramError(ErrorKind::DeviceFault, "printer write failed");
  }
  return WriteOutcome::Written;
}

}  // namespace lyra
