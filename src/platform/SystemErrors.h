#pragma once
#include "core/ErrorKind.h"

namespace lyra {

// The error kind that a system error number (errno) stands for.
ErrorKind errorKindForErrno(int errorNumber);

// Raises the error kind for errno as it stands now.
[[noreturn]] void raiseSystemError(int errorNumber);

}  // namespace lyra
