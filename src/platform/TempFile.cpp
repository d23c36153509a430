/*
 * Creates a file under an unused name, fills it, and deletes it in the destructor unless commit
 * came first.
 */
#include "platform/TempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemErrors.h"

namespace lyra {

namespace {
constexpr int kTempNameAttempts = 100;
}  // namespace

TempFile::TempFile(int mode, unsigned& namesUsed, const std::string& directory) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    name_ = directory + ".lyraform-" + std::to_string(::getpid()) + "-" + std::to_string(namesUsed++) + ".tmp";
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // O_EXCL refuses a name already taken with EEXIST, and only that is cured by the next number.
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  // Throwing here means the destructor never runs, so another's file isn't unlinked.
  if (fd_ < 0) raiseSystemError(errno, PathRole::NewFile);
}

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(name_.c_str());
}

void TempFile::writeAll(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) raiseSystemError(errno, PathRole::NewFile);
    done += static_cast<std::size_t>(wrote);
  }
}

void TempFile::close() {
  int result = ::close(fd_);
  // Cleared before the check, or the destructor would close the descriptor again after a failed
  // close.
  fd_ = -1;
  if (result != 0) raiseSystemError(errno, PathRole::NewFile);
}

}  // namespace lyra
