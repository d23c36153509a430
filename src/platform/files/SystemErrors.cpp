/*
 * Translates errno values into the program's error kinds and throws them as ProgramError. The role
 * matters for ENOENT alone; the other numbers map the same way whatever was being worked on.
 */
#include "platform/files/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace lyra {

ErrorKind errorKindForErrno(int errorNumber, PathRole role) {
  switch (errorNumber) {
    case ENOENT:
      return role == PathRole::ExistingFile ? ErrorKind::FileNotFound : ErrorKind::PathNotFound;
    case ENOTDIR:
    case ELOOP:
      return ErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
      return ErrorKind::PathFileAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file-size limit of the process: no room for this file
      return ErrorKind::DiskFull;
    case EMFILE:
    case ENFILE:
      return ErrorKind::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return ErrorKind::BadFileName;
    case EBADF: return ErrorKind::BadFileNameOrNumber;
    case EIO: return ErrorKind::DiskMediaError;
    case ENXIO:
    case ENODEV:
      return ErrorKind::DeviceUnavailable;
    case ENOMEDIUM: return ErrorKind::DiskNotReady;
    case ENOMEM: return ErrorKind::OutOfMemory;
    // Numbers not listed end here, such as EEXIST when TempFile has run out of attempts at a free
    // name.
    default: return ErrorKind::DeviceIoError;
  }
}

// The system's own text goes along with the kind, so numbers that share one can still be told
// apart: ENOSPC and EDQUOT are both DiskFull.
void raiseSystemError(int errorNumber, PathRole role, const std::string& dataFile) {
  throw ProgramError(errorKindForErrno(errorNumber, role), std::strerror(errorNumber), dataFile);
}

}  // namespace lyra
