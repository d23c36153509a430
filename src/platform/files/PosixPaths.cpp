/*
 * Finds entries on a case-sensitive disk by names whose case may differ. spellingsOf joins a
 * direct test for the exact name with a scan of the directory for the others, and resolveDirectory
 * walks a path through it one name at a time, keeping the real spelling found at each step.
 */
#include "platform/files/PosixPaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/files/FileNames.h"
#include "platform/files/SystemErrors.h"

namespace lyra {

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return true;
  // Only these two errors mean absent; others, such as a folder that may not be searched, are
  // raised so they don't pass for a missing name.
  if (errno == ENOENT || errno == ENOTDIR) return false;
  raiseSystemError(errno, PathRole::Directory);
}

std::vector<std::string> otherSpellings(const std::string& dir, const std::string& name) {
  std::vector<std::string> found;
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.c_str()), ::closedir);
  // A directory that can't be listed may still be searched by exact name, so this gives no others
  // instead of raising.
  if (!listing) return found;
  while (dirent* entry = ::readdir(listing.get())) {
    std::string entryName = entry->d_name;
    if (entryName != name && equalIgnoringCase(entryName, name)) found.push_back(entryName);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> names;
  std::string current;
  for (char c : path) {
    // Separators at the ends or in a row add no empty names: \a//b/ gives a and b.
    if (c == '/' || c == '\\') {
      if (!current.empty()) names.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) names.push_back(current);
  return names;
}

std::string directoryNamed(const std::string& dir, const std::string& name) {
  // A file may match before a directory does, so the spellings are tried until one is a directory.
  for (const std::string& spelling : spellingsOf(dir, name)) {
    std::string candidate = joinPath(dir, spelling);
    if (isDirectoryPath(candidate)) return candidate;
  }
  throw ProgramError(ErrorKind::PathNotFound, "no directory " + name + " in " + dir);
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::vector<std::string> spellingsOf(const std::string& dir, const std::string& name) {
  std::vector<std::string> spellings;
  if (exists(joinPath(dir, name))) spellings.push_back(name);
  for (std::string& other : otherSpellings(dir, name)) spellings.push_back(std::move(other));
  return spellings;
}

bool isDirectoryPath(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string resolveDirectory(const std::string& root, const std::string& relative) {
  std::string current = root;
  for (const std::string& name : splitPath(relative)) {
    if (name == ".") continue;
    // .. is appended and left to the system, so after a symbolic link it means the parent of the
    // link's destination.
    current = name == ".." ? joinPath(current, name) : directoryNamed(current, name);
  }
  if (!isDirectoryPath(current)) throw ProgramError(ErrorKind::PathNotFound, current);
  return current;
}

}  // namespace lyra
