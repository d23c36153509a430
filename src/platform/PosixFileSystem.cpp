/*
 * Carries out the file operations with POSIX and C library calls and turns their failures into
 * program errors through raiseSystemError. Bare names, listings and the free space all refer to
 * the current directory of the process, so changeDirectory affects every later call that uses
 * them. Text is split into records on reading and written back with CR LF ends.
 */
#include "platform/PosixFileSystem.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/SystemErrors.h"

namespace lyra {

namespace {
struct FileCloser {
  // unique_ptr does not call this for a null pointer, so a failed fopen is never closed. The
  // result of fclose is dropped here, which is why writing flushes first.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::string PosixFileSystem::currentDirectory() {
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) raiseSystemError(errno);
  // getcwd ends the path with a NUL; the string is cut there so that the unused rest of the buffer
  // does not count as part of the path. A path that does not fit makes getcwd fail and is raised.
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

// POSIX has a single directory tree and no drives, so there is nothing to change and no failure to
// raise.
void PosixFileSystem::changeDrive(const std::string&) {}

void PosixFileSystem::changeDirectory(const std::string& path) {
  // A missing directory is reported as ENOTDIR, to keep it apart from the ENOENT of a missing
  // file.
  if (::chdir(path.c_str()) != 0) raiseSystemError(errno == ENOENT ? ENOTDIR : errno);
}

std::vector<std::string> PosixFileSystem::readRecords(const std::string& name) {
  FileHandle file(std::fopen(name.c_str(), "rb"));
  if (!file) raiseSystemError(errno);
  std::vector<std::string> records;
  std::string current;
  // Tells an unfinished last record from none at all: "A\r\nB" gives A and B, while "A\r\n" gives
  // A without an empty record after it.
  bool any = false;
  // An int, since a char could not hold EOF apart from all the byte values.
  int c;
  while ((c = std::fgetc(file.get())) != EOF) {
    any = true;
    if (c == '\n') {
      // One CR before the LF belongs to the line end; a CR anywhere else stays in the record.
      if (!current.empty() && current.back() == '\r') current.pop_back();
      records.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is emptied before the next record.
      current.clear();
      any = false;
    } else {
      current.push_back(static_cast<char>(c));
    }
  }
  // fgetc returns EOF for a read error too; checking here keeps a partly read file from passing as
  // a whole one.
  if (std::ferror(file.get())) raiseSystemError(EIO);
  if (any) records.push_back(std::move(current));
  return records;
}

std::vector<std::string> PosixFileSystem::readDataFile(const std::string& path) {
  return readRecords(path);
}

void PosixFileSystem::writeRecords(const std::string& name, const std::vector<std::string>& records) {
  FileHandle file(std::fopen(name.c_str(), "wb"));
  if (!file) raiseSystemError(errno);
  for (const std::string& record : records) {
    if (std::fwrite(record.data(), 1, record.size(), file.get()) != record.size() ||
        std::fwrite("\r\n", 1, 2, file.get()) != 2)
      raiseSystemError(errno);
  }
  // Buffered bytes may first fail to reach the file here, for instance on a full disk, so the
  // flush has to be checked before the handle closes.
  if (std::fflush(file.get()) != 0) raiseSystemError(errno);
}

void PosixFileSystem::removeFile(const std::string& name) {
  if (::unlink(name.c_str()) != 0) raiseSystemError(errno);
}

std::vector<DirectoryEntry> PosixFileSystem::list(const std::string& pattern) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) raiseSystemError(errno);
  std::vector<DirectoryEntry> entries;
  while (dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    struct stat info {};
    // An entry that stat cannot examine, such as a dangling link, is still listed, but not as a
    // directory.
    bool isDir = ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    entries.push_back({name, isDir});
  }
  // readdir promises no order. The sort compares bytes, so "Z" comes before "a".
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

long long PosixFileSystem::freeBytes() {
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) raiseSystemError(errno);
  // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 are 4096000 bytes. Both are
  // widened before the product is formed.
  return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
}

}  // namespace lyra
