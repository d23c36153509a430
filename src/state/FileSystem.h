#pragma once
// Everything the program asks of the file system, behind one small layer.
// Every failure is raised as a ProgramError with the kind the error screens
// know (SystemErrors.h holds the one table from system errors to kinds).
//
// Drives: this system has none, so two letters stand for places. C is the
// root of the file system, D the home directory of the person running the
// program; every other letter names a drive that does not exist. Each drive
// remembers its own current directory, as drives do.
//
// Files the program opens by itself (poem files) are bare names in the
// current directory, checked by isPlainFileName before the system is asked,
// and found without regard to case.

#include <string>
#include <vector>

#include "state/RecordParser.h"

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
  // The user's home folder, which the screens show as "~" where a path is
  // too long for its place; empty when there is none.
  virtual std::string homeDirectory() const { return {}; }
  // The directory as the screens show it: ending in one separator.
  std::string withTrailingSeparator(std::string dir) const {
    const std::string sep = separator();
    if (dir.size() < sep.size() || dir.compare(dir.size() - sep.size(), sep.size(), sep) != 0) dir += sep;
    return dir;
  }

  // Makes a drive current; `drive` is a letter in either case (only its
  // first character counts), or the leading "/" of a path currentDirectory
  // reported, which stands for the root drive C. The drive's own current
  // directory becomes the process's. A drive that does not exist: kind 68.
  virtual void changeDrive(const std::string& drive) = 0;
  // Changes the current directory to `path` taken from the root of the
  // current drive (an "X:" in front names the drive instead). Names are
  // separated by / or by a backslash and each is looked up without regard to
  // case. An empty path is the drive's root. A missing directory: kind 76.
  virtual void changeDirectory(const std::string& path) = 0;

  // The CR LF records of a file in the current directory, read within the
  // limits (see RecordParser.h). A file larger than the limits could hold is
  // judged by its size before it is read: it comes back marked too large,
  // with no records.
  virtual RecordRead readRecords(const std::string& name, const RecordLimits& limits) = 0;
  // A data file of the program (a rhyme list) by its full path.
  // Records past the limits are counted but not kept, so a huge file costs
  // no more memory than the limits allow.
  virtual std::vector<std::string> readDataFile(const std::string& path, const RecordLimits& limits) = 0;
  // Writes the records, each followed by CR LF, as the file `name` in the
  // current directory. The old file, if any, is replaced only once the new
  // one is wholly on disk: after any failure it is exactly as it was.
  virtual void writeRecords(const std::string& name, const std::vector<std::string>& records) = 0;
  virtual void removeFile(const std::string& name) = 0;
  // Whether the current directory holds an entry of that name (any case).
  // The name is checked as readRecords checks it.
  virtual bool hasEntry(const std::string& name) = 0;
  // A file the writer named on the command line keeps its own name, which
  // need not be a plain one (notes.txt, "my sonnet.txt"): from now on the
  // calls above take that one name too. It never holds a path separator.
  virtual void allowOwnFileName(const std::string& name) = 0;
  // The name on disk of the file `name` in the current directory, found
  // without regard to case; empty when there is none, when that entry is a
  // folder, or when the name is no plain file name.
  virtual std::string existingFileName(const std::string& name) = 0;
  // Removes from the current directory what saves of processes that have
  // gone left behind (see TempFiles.h). Never fails.
  virtual void removeStaleTempFiles() {}

  // Entries of the current directory whose names match the wildcard
  // pattern (* and ?), without regard to case.
  virtual std::vector<DirectoryEntry> list(const std::string& pattern) = 0;
  virtual long long freeBytes() = 0;
};

}  // namespace lyra
