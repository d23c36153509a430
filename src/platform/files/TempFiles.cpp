/*
 * Makes temporary files whose names carry the process number, and clears out those whose process
 * has ended. A TempFile is open from its construction, is filled by writeAll and closed, and stays
 * on disk only if commit is called. removeStaleTempFilesIn reads the process number back from each
 * name, so tempName and ownerOfTempName must agree on the form.
 */
#include "platform/files/TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>

#include "platform/files/PosixPaths.h"
#include "platform/files/SystemErrors.h"

namespace lyra {

namespace {

constexpr std::string_view kTempPrefix = ".lyraform-";
constexpr int kTempNameAttempts = 100;

std::string tempName(unsigned serial, std::string_view suffix) {
  return std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(serial) + std::string(suffix);
}

std::optional<long> digitsValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be consumed: 12x stops at the x and is refused, as is a number too large
  // for a long.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The process number in a name of the form .lyraform-PID-N.tmp, if it is one.
std::optional<pid_t> ownerOfTempName(std::string_view name) {
  if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return std::nullopt;
  // For .lyraform-412-7.tmp the two cuts leave 412-7, and the part before the dash gives process
  // 412.
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<long> pid = digitsValue(name.substr(0, dash));
  // Zero must not pass: kill would take it as the caller's own process group, not as one process.
  if (!pid || *pid <= 0 || !digitsValue(name.substr(dash + 1))) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

// A process that exists, whoever it belongs to (EPERM: it runs, as another user).
bool isRunning(pid_t pid) {
  if (pid == ::getpid()) return false;
  // Signal 0 is not delivered; the call only reports whether the process could be signalled.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

TempFile::TempFile(const std::string& directory, std::string_view suffix, int mode, unsigned& namesUsed) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    path_ = directory == "." ? tempName(namesUsed++, suffix) : joinPath(directory, tempName(namesUsed++, suffix));
    // O_EXCL makes the call fail when the name is taken, even by a link, so no existing file is
    // opened. Only EEXIST is worth another try, and each try uses up a number of the caller's
    // counter.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) raiseSystemError(errno, PathRole::NewFile);
}

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(path_.c_str());
}

void TempFile::writeAll(const std::string& bytes) {
  std::size_t done = 0;
  // One write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
  // the remaining 5904. An interrupted call wrote nothing and is repeated.
  while (done < bytes.size()) {
    ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) raiseSystemError(errno, PathRole::NewFile);
    done += static_cast<std::size_t>(wrote);
  }
}

void TempFile::close() {
  int result = ::close(fd_);
  // Cleared before an error is raised, so that the destructor does not close the same number
  // again.
  fd_ = -1;
  if (result != 0) raiseSystemError(errno, PathRole::NewFile);
}

void removeStaleTempFilesIn(const std::string& directory) {
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
  if (!listing) return;
  while (dirent* entry = ::readdir(listing.get())) {
    const std::optional<pid_t> owner = ownerOfTempName(entry->d_name);
    if (!owner || isRunning(*owner)) continue;
    const std::string path = joinPath(directory, entry->d_name);
    struct stat info {};
    // Only a file of our own making: never a directory or a link of that name.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
  }
}

}  // namespace lyra
