/*
 * Sorts errno values into the program's few error kinds and throws them as a ProgramError that
 * carries the system's own text for the number.
 */
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace lyra {

ErrorKind errorKindForErrno(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return ErrorKind::FileNotFound;
    case ENOTDIR: return ErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
      return ErrorKind::PathFileAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorKind::DiskFull;
    case EMFILE:
    case ENFILE:
      return ErrorKind::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return ErrorKind::BadFileName;
    case EIO: return ErrorKind::DiskMediaError;
    case ENXIO:
    case ENODEV:
      return ErrorKind::DeviceUnavailable;
    case ENOMEDIUM: return ErrorKind::DiskNotReady;
    case ENOMEM: return ErrorKind::OutOfMemory;
    // A number not listed above, ELOOP for instance, still gets a kind, so raiseSystemError can be
    // given whatever errno holds.
    default: return ErrorKind::DeviceIoError;
  }
}

void raiseSystemError(int errorNumber) {
  throw ProgramError(errorKindForErrno(errorNumber), std::strerror(errorNumber));
}

}  // namespace lyra
