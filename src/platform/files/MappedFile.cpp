/*
 * Opens a file, checks that it is a regular one and maps all of it, so that readers get a view of
 * the bytes without copying them.
 */
#include "platform/files/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/SystemErrors.h"
#include "state/ErrorKind.h"

namespace lyra {

bool readableFileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

MappedFile::MappedFile(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here and never reach the type
  // check below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) raiseSystemError(errno, PathRole::ExistingFile, path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // close may change errno, so the number is kept first.
    const int error = errno;
    ::close(fd);
    raiseSystemError(error, PathRole::ExistingFile, path);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw ProgramError(ErrorKind::PathFileAccessError, path + " is no file", path);
  }
  size_ = static_cast<std::size_t>(info.st_size);
  // mmap refuses a length of 0, so an empty file stays unmapped and bytes() gives an empty view.
  if (size_ > 0) {
    void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) {
      const int error = errno;
      ::close(fd);
      raiseSystemError(error, PathRole::ExistingFile, path);
    }
    data_ = static_cast<const char*>(mapped);
  }
  // The mapping stays valid without the descriptor.
  ::close(fd);
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace lyra
