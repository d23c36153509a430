/*
 * Maps small handle numbers to POSIX descriptors and turns system failures into FileError values.
 * A handle comes from openFile and works until closeFile or the destructor closes its descriptor.
 * Each operation clears the last error when it starts, so a caller must fetch the error before
 * making another call. Reads and seeks share the descriptor's one file position, which is why
 * ViewerFileSource seeks before each read.
 */
#include "viewer/ViewerFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

namespace lyra {

namespace {

bool folderOfExists(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(name).parent_path();
  // A bare name has no folder part and refers to the current folder; an empty name takes this path
  // too, so ENOENT then reports FileNotFound.
  if (folder.empty()) return true;
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored);
}

int openFlagsFor(int access) {
  switch (access) {
    case kAccessRead: return O_RDONLY;
    case kAccessWrite: return O_WRONLY;
    default: return O_RDWR;
  }
}

// This system knows no sharing modes; the nearest it offers are advisory
// locks, which other programs honour when they lock too. Denying others
// everything or their reading takes the file for ourselves; denying their
// writing shares it with other readers; compatibility and deny-none take
// no lock at all.
int lockFor(int sharing) {
  switch (sharing) {
    case kShareDenyAll:
    case kShareDenyRead: return LOCK_EX;
    case kShareDenyWrite: return LOCK_SH;
    default: return 0;
  }
}

}  // namespace

FileError fileErrorForErrno(int errorNumber, const std::string& name) {
  switch (errorNumber) {
    case 0: return FileError::None;
    case ENOENT: return folderOfExists(name) ? FileError::FileNotFound : FileError::PathNotFound;
    case ENOTDIR: return FileError::PathNotFound;
    case EMFILE:
    case ENFILE: return FileError::TooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return FileError::AccessDenied;
    case EWOULDBLOCK:
    case ETXTBSY: return FileError::SharingViolation;
    case ENOLCK:
    case EDEADLK: return FileError::LockViolation;
    case EBADF: return FileError::InvalidHandle;
    case EXDEV: return FileError::NotSameDevice;
    case ENAMETOOLONG: return FileError::BadName;
    case EROFS: return FileError::WriteProtected;
    case ENXIO:
    case ENODEV: return FileError::NoSuchUnit;
    case ENOMEDIUM: return FileError::DriveNotReady;
    case EMEDIUMTYPE: return FileError::UnknownMedium;
    case EIO: return FileError::DeviceError;
    default: return FileError::OtherError;
  }
}

ViewerFiles::~ViewerFiles() {
  for (auto& [handle, descriptor] : descriptors_) ::close(descriptor);
}

// Overwrites the last error only when the lookup fails, so callers clear it beforehand and simply
// return on a negative result.
int ViewerFiles::descriptorOf(int handle) {
  auto found = descriptors_.find(handle);
  if (found == descriptors_.end()) {
    lastError_ = FileError::InvalidHandle;
    return -1;
  }
  return found->second;
}

int ViewerFiles::openFile(const std::string& name, int access, int sharing) {
  lastError_ = FileError::None;
  // The length counts bytes, not characters: 64 are accepted, 65 are not.
  if (name.empty() || name.size() > kMaxFileNameLength) {
    lastError_ = FileError::BadName;
    return -1;
  }
  if (access < kAccessRead || access > kAccessReadWrite || sharing < kShareCompatible ||
      sharing > kShareDenyNone) {
    lastError_ = FileError::BadMode;
    return -1;
  }
  int descriptor = ::open(name.c_str(), openFlagsFor(access) | O_CLOEXEC);
  if (descriptor < 0) {
    lastError_ = fileErrorForErrno(errno, name);
    return -1;
  }
  struct stat status {};
  // A read-only open of a folder succeeds, so it has to be caught here; opening one for writing
  // already fails with EISDIR, which maps to the same error.
  if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    lastError_ = FileError::AccessDenied;  // a folder is no file to read
    return -1;
  }
  // LOCK_NB makes a lock held elsewhere fail at once as a SharingViolation instead of blocking the
  // viewer. The error is taken from errno before close can change it.
  if (int lock = lockFor(sharing); lock != 0 && ::flock(descriptor, lock | LOCK_NB) != 0) {
    lastError_ = fileErrorForErrno(errno, name);
    ::close(descriptor);
    return -1;
  }
  // Numbers are not reused after a close, so a stale handle is reported as InvalidHandle and
  // cannot reach a file opened later.
  int handle = nextHandle_++;
  descriptors_[handle] = descriptor;
  return handle;
}

std::size_t ViewerFiles::readBytes(int handle, int count, std::uint8_t* destination) {
  lastError_ = FileError::None;
  int descriptor = descriptorOf(handle);
  if (descriptor < 0) return 0;
  if (count <= 0) {
    lastError_ = FileError::NothingToRead;
    return 0;
  }
  std::size_t got = 0;
  auto wanted = static_cast<std::size_t>(count);
  // One read may deliver less than asked, so the loop goes on until the count is met, the file
  // ends or an error occurs. Asking for 100 bytes with 60 left stores and returns 60 and records
  // ShortRead; a system error also keeps the bytes already stored.
  while (got < wanted) {
    ssize_t n = ::read(descriptor, destination + got, wanted - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastError_ = fileErrorForErrno(errno);
      return got;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < wanted) lastError_ = FileError::ShortRead;
  return got;
}

bool ViewerFiles::seekFile(int handle, std::int64_t position) {
  lastError_ = FileError::None;
  int descriptor = descriptorOf(handle);
  if (descriptor < 0) return false;
  // Seeking beyond the end of the file succeeds; the next read then returns 0 bytes with
  // ShortRead.
  if (::lseek(descriptor, static_cast<off_t>(position), SEEK_SET) < 0) {
    lastError_ = fileErrorForErrno(errno);
    return false;
  }
  return true;
}

std::int64_t ViewerFiles::fileSize(int handle) {
  lastError_ = FileError::None;
  int descriptor = descriptorOf(handle);
  if (descriptor < 0) return -1;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    lastError_ = fileErrorForErrno(errno);
    return -1;
  }
  return static_cast<std::int64_t>(status.st_size);
}

std::int64_t ViewerFiles::filePosition(int handle) {
  lastError_ = FileError::None;
  int descriptor = descriptorOf(handle);
  if (descriptor < 0) return -1;
  // Moving by 0 from the current position reports it without changing it.
  off_t position = ::lseek(descriptor, 0, SEEK_CUR);
  if (position < 0) {
    lastError_ = fileErrorForErrno(errno);
    return -1;
  }
  return static_cast<std::int64_t>(position);
}

void ViewerFiles::closeFile(int handle) {
  lastError_ = FileError::None;
  int descriptor = descriptorOf(handle);  // handles 0..4 are never ours: they stay open
  if (descriptor < 0) return;
  // The entry goes before the close, so even a failing close leaves nothing for the destructor to
  // close a second time.
  descriptors_.erase(handle);
  if (::close(descriptor) != 0) lastError_ = fileErrorForErrno(errno);
}

std::size_t ViewerFileSource::readAt(std::int64_t position, std::size_t count,
                                     std::uint8_t* destination) {
  // The upper limit protects the conversion to int below. A refused count returns before the file
  // services are called and leaves their last error unchanged.
  if (count == 0 || count > INT_MAX || !files_.seekFile(handle_, position)) return 0;
  return files_.readBytes(handle_, static_cast<int>(count), destination);
}

}  // namespace lyra
