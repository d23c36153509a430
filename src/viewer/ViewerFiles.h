#pragma once
// The viewer's file services: byte files read through small handles, with
// every failure reported as a FileError number instead of raised. One
// ViewerFiles lives for one call of the viewer; whatever it still has open
// when it goes is closed.

#include <cstdint>
#include <map>
#include <string>

#include "viewer/DocumentFile.h"

namespace lyra {

enum class FileError : int {
  None = 0,
  DeviceFault = 25,         // device error: write fault
  OutOfPaper = 27,          // device error: printer out of paper
  InvalidHandle = 52,
  FileNotFound = 53,
  DeviceError = 57,         // any other device error
  ShortRead = 62,
  BadName = 64,
  NoSuchUnit = 68,
  WriteProtected = 70,
  DriveNotReady = 71,
  UnknownMedium = 72,
  NotSameDevice = 74,
  AccessDenied = 75,
  PathNotFound = 76,
  InvalidDrive = 77,
  TooManyFiles = 78,
  BadMode = 82,             // access or sharing mode out of range
  NothingToRead = 83,       // a read of 0 bytes
  LockViolation = 85,
  SharingViolation = 86,
  OtherError = 127,
};

inline int fileErrorNumber(FileError error) { return static_cast<int>(error); }

// Access modes and sharing modes of openFile.
constexpr int kAccessRead = 0, kAccessWrite = 1, kAccessReadWrite = 2;
constexpr int kShareCompatible = 0, kShareDenyAll = 1, kShareDenyWrite = 2, kShareDenyRead = 3,
              kShareDenyNone = 4;

// The longest file name the services take.
constexpr std::size_t kMaxFileNameLength = 64;

// The FileError a system error number stands for. `name` is the file that
// was being opened, if any: a missing folder on its way is told apart from
// a missing file.
FileError fileErrorForErrno(int errorNumber, const std::string& name = {});

class ViewerFiles {
 public:
  ViewerFiles() = default;
  ViewerFiles(const ViewerFiles&) = delete;
  ViewerFiles& operator=(const ViewerFiles&) = delete;
  ~ViewerFiles();

  // A handle of 5 or more (0..4 stand for the standard devices), or -1.
  int openFile(const std::string& name, int access, int sharing);
  // Reads `count` bytes at the current position; returns how many came
  // (those are stored even when they are fewer than asked).
  std::size_t readBytes(int handle, int count, std::uint8_t* destination);
  bool seekFile(int handle, std::int64_t position);
  std::int64_t fileSize(int handle);
  std::int64_t filePosition(int handle);
  void closeFile(int handle);
  FileError lastFileError() const { return lastError_; }

 private:
  // The descriptor behind a handle, or -1 (and InvalidHandle recorded).
  int descriptorOf(int handle);

  static constexpr int kFirstHandle = 5;
  std::map<int, int> descriptors_;  // handle -> system file descriptor
  int nextHandle_ = kFirstHandle;
  FileError lastError_ = FileError::None;
};

// An open document file as a source of bytes for DocumentFile. Failed
// seeks and reads give no bytes; the file services keep the error.
class ViewerFileSource : public ByteSource {
 public:
  ViewerFileSource(ViewerFiles& files, int handle) : files_(files), handle_(handle) {}
  std::size_t readAt(std::int64_t position, std::size_t count, std::uint8_t* destination) override;
  std::int64_t size() override { return files_.fileSize(handle_); }

 private:
  ViewerFiles& files_;
  int handle_;
};

}  // namespace lyra
