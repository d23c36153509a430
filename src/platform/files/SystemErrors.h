#pragma once
#include <string>

#include "state/ErrorKind.h"

namespace lyra {

// What a failed system call was working on. A missing entry (ENOENT) is a
// missing file when an existing file was to be read or deleted, and a
// missing directory when a directory was to be entered or a new file made
// in one.
enum class PathRole { ExistingFile, Directory, NewFile };

// The error kind that a system error number (errno) stands for. This is the
// one table from system errors to the kinds the error screens know.
ErrorKind errorKindForErrno(int errorNumber, PathRole role = PathRole::ExistingFile);

// Raises the error kind for a system error number; `dataFile`, when the
// file is one of the program's own data files (see ProgramError).
[[noreturn]] void raiseSystemError(int errorNumber, PathRole role = PathRole::ExistingFile,
                                   const std::string& dataFile = {});

}  // namespace lyra
