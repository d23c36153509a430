/*
 * Pins down how an errno value and the role of the path in use become one ErrorKind. The table
 * test asks errorKindForErrno for the kind alone, and the second test checks that raiseSystemError
 * throws a ProgramError holding the kind the table gives for the same pair.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/SystemErrors.h"

namespace lyra {
namespace {

TEST(SystemErrors, EachSystemErrorHasItsKind) {
  struct Row {
    int errorNumber;
    PathRole role;
    ErrorKind kind;
  };
  // ENOENT depends on the role: a missing ExistingFile is FileNotFound, while for a Directory or a
  // NewFile it is PathNotFound. The other numbers stand here with one role each, so the table does
  // not tell whether their kind changes with it.
  const Row rows[] = {
      {ENOENT, PathRole::ExistingFile, ErrorKind::FileNotFound},
      {ENOENT, PathRole::Directory, ErrorKind::PathNotFound},
      {ENOENT, PathRole::NewFile, ErrorKind::PathNotFound},
      {ENOTDIR, PathRole::ExistingFile, ErrorKind::PathNotFound},
      {ELOOP, PathRole::Directory, ErrorKind::PathNotFound},
      {EACCES, PathRole::NewFile, ErrorKind::PathFileAccessError},
      {EPERM, PathRole::ExistingFile, ErrorKind::PathFileAccessError},
      {EROFS, PathRole::NewFile, ErrorKind::PathFileAccessError},
      {EISDIR, PathRole::ExistingFile, ErrorKind::PathFileAccessError},
      {EBUSY, PathRole::ExistingFile, ErrorKind::PathFileAccessError},
      {ETXTBSY, PathRole::NewFile, ErrorKind::PathFileAccessError},
      {ENOSPC, PathRole::NewFile, ErrorKind::DiskFull},
      {EDQUOT, PathRole::NewFile, ErrorKind::DiskFull},
      {EFBIG, PathRole::NewFile, ErrorKind::DiskFull},
      {EMFILE, PathRole::ExistingFile, ErrorKind::TooManyFiles},
      {ENFILE, PathRole::NewFile, ErrorKind::TooManyFiles},
      {ENAMETOOLONG, PathRole::NewFile, ErrorKind::BadFileName},
      {EINVAL, PathRole::NewFile, ErrorKind::BadFileName},
      {EILSEQ, PathRole::ExistingFile, ErrorKind::BadFileName},
      {EBADF, PathRole::ExistingFile, ErrorKind::BadFileNameOrNumber},
      {EIO, PathRole::NewFile, ErrorKind::DiskMediaError},
      {ENXIO, PathRole::Directory, ErrorKind::DeviceUnavailable},
      {ENODEV, PathRole::Directory, ErrorKind::DeviceUnavailable},
      {ENOMEDIUM, PathRole::Directory, ErrorKind::DiskNotReady},
      {ENOMEM, PathRole::ExistingFile, ErrorKind::OutOfMemory},
      {EXDEV, PathRole::NewFile, ErrorKind::DeviceIoError},  // any other error
  };
  for (const Row& row : rows)
    EXPECT_EQ(errorKindForErrno(row.errorNumber, row.role), row.kind) << "errno " << row.errorNumber;
}

TEST(SystemErrors, RaisingCarriesTheKind) {
  try {
    raiseSystemError(ENOSPC, PathRole::NewFile);
    // Reached only when nothing is thrown; without it a silent return would pass the test.
    FAIL() << "nothing raised";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.kind(), ErrorKind::DiskFull);
  }
}

}  // namespace
}  // namespace lyra
