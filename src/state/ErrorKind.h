#pragma once
// Failures of the program travel as exceptions that carry the number the
// error screens know them by. One handler at the top of the program catches
// them (see Program.cpp); nothing else does.

#include <stdexcept>
#include <string>

namespace lyra {

enum class ErrorKind : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

inline int kindNumber(ErrorKind kind) { return static_cast<int>(kind); }

// A failure with a known kind. `detail` is for developers reading a core
// dump or a debugger; it is never shown on a screen or logged. (The one line
// the program leaves on standard error when a signal ended it and the poem
// could not be saved anywhere quotes it, to say why.)
// `dataFile` is the path of the program's own data file (a rhyme list, the
// pronunciation data) the failure concerns, empty for any other: the error
// screen names it, for the writer to reinstall.
class ProgramError : public std::runtime_error {
 public:
  explicit ProgramError(ErrorKind kind, const std::string& detail = {}, std::string dataFile = {})
      : std::runtime_error(detail.empty() ? "error " + std::to_string(kindNumber(kind)) : detail),
        kind_(kind),
        dataFile_(std::move(dataFile)) {}
  ErrorKind kind() const { return kind_; }
  const std::string& dataFile() const { return dataFile_; }

 private:
  ErrorKind kind_;
  std::string dataFile_;
};

// Ends the whole program run with an exit status. Thrown by Exit once the
// goodbye is said, and by the virtual console when its key script runs out.
// It is deliberately not a std::exception so that no error handler takes it
// for a failure.
struct ProgramStop {
  int status = 0;
};

}  // namespace lyra
