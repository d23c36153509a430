/*
 * Declares the file system layer for POSIX systems.
 */
#pragma once
#include "platform/FileSystem.h"

namespace lyra {

// Has no fields: the current directory belongs to the process, so two objects would share it.
// separator() is not overridden, and the base class's "/" applies.
class PosixFileSystem : public FileSystem {
 public:
  std::string currentDirectory() override;
  void changeDrive(const std::string& drive) override;
  void changeDirectory(const std::string& path) override;
  std::vector<std::string> readRecords(const std::string& name) override;
  std::vector<std::string> readDataFile(const std::string& path) override;
  void writeRecords(const std::string& name, const std::vector<std::string>& records) override;
  void removeFile(const std::string& name) override;
  std::vector<DirectoryEntry> list(const std::string& pattern) override;
  long long freeBytes() override;
};

}  // namespace lyra
