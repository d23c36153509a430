#pragma once
#include <map>
#include <optional>

#include "platform/files/SafeWrite.h"
#include "state/FileSystem.h"

namespace lyra {

class PosixFileSystem : public FileSystem {
 public:
  // Drive D is the home directory of the user running the program.
  PosixFileSystem();
  // Drive D is `homeDirectory` (empty: there is no drive D).
  explicit PosixFileSystem(std::string homeDirectory);

  std::string currentDirectory() override;
  void changeDrive(const std::string& drive) override;
  void changeDirectory(const std::string& path) override;
  RecordRead readRecords(const std::string& name, const RecordLimits& limits) override;
  std::vector<std::string> readDataFile(const std::string& path, const RecordLimits& limits) override;
  void writeRecords(const std::string& name, const std::vector<std::string>& records) override;
  void removeFile(const std::string& name) override;
  bool hasEntry(const std::string& name) override;
  void allowOwnFileName(const std::string& name) override;
  std::string existingFileName(const std::string& name) override;
  void removeStaleTempFiles() override;
  std::string homeDirectory() const override { return homeDirectory_; }
  std::vector<DirectoryEntry> list(const std::string& pattern) override;
  long long freeBytes() override;

  // The steps of writeRecords (Create, Write, Flush, Rename) and of
  // removeFile (Delete), for failures the system cannot be made to produce
  // on demand. failNextWriteAt makes the next operation that reaches that
  // step fail there as if the system had reported `errorNumber`, so that
  // tests can show what such a failure leaves behind.
  using WriteStep = lyra::WriteStep;
  void failNextWriteAt(WriteStep step, int errorNumber);

 private:
  std::string driveRoot(char drive) const;  // empty when there is no such drive
  void failIfInjected(WriteStep step);
  void requireOpenableName(const std::string& name) const;

  std::string homeDirectory_;
  char currentDrive_ = 'C';
  std::map<char, std::string> driveDirectories_;  // each drive's current directory, once left
  unsigned tempFilesMade_ = 0;  // makes each temporary name of this process new
  struct InjectedFault {
    WriteStep step;
    int errorNumber;
  };
  std::optional<InjectedFault> injectedFault_;
  std::string ownFileName_;  // a name from the command line, taken as it is
};

}  // namespace lyra
