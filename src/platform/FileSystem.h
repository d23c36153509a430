#pragma once
// Everything the program asks of the file system, behind one small layer.
// Every failure is raised as a ProgramError with the kind the error screens
// know (see SystemErrors.h for the mapping of system errors).

#include <string>
#include <vector>

namespace lyra {

struct DirectoryEntry {
  std::string name;  // as stored on disk
  bool isDirectory = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The current directory as this system reports it (no trailing separator,
  // except for the root itself).
  virtual std::string currentDirectory() = 0;
  virtual std::string separator() const { return "/"; }

  virtual void changeDrive(const std::string& drive) = 0;
  virtual void changeDirectory(const std::string& path) = 0;

  // Text files of CR LF records. Poem names are bare names in the current
  // directory; data files (rhyme lists) are opened by full path.
  virtual std::vector<std::string> readRecords(const std::string& name) = 0;
  // A data file of the program (a rhyme list) by its full path.
  virtual std::vector<std::string> readDataFile(const std::string& path) = 0;
  virtual void writeRecords(const std::string& name, const std::vector<std::string>& records) = 0;
  virtual void removeFile(const std::string& name) = 0;

  // Entries of the current directory whose names match the wildcard
  // pattern (* and ?), without regard to case.
  virtual std::vector<DirectoryEntry> list(const std::string& pattern) = 0;
  virtual long long freeBytes() = 0;
};

}  // namespace lyra
