/*
 * Finds the program's data and modules by reading where the running executable lies and trying
 * fixed places relative to it, so the working directory plays no part.
 */
#include "platform/files/ProgramLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace lyra {

namespace {

bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string resolved(const std::string& path) {
  char buffer[PATH_MAX];
  // Takes out the .. steps and links: /usr/bin/../share/lyraform becomes /usr/share/lyraform, if
  // no links are involved. If realpath fails, the path is returned unchanged.
  return ::realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

std::string executableDir() {
  char buffer[PATH_MAX];
  // readlink writes no closing NUL, so the string is built from the returned length.
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  std::string path(buffer, static_cast<std::size_t>(length));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string findDataDir() {
  std::string dir = executableDir();
  if (dir.empty()) return {};
  // The order matters: data beside the executable wins over an installed copy.
  for (const std::string& candidate : {dir + "/data", dir + "/../share/lyraform"})
    if (isDirectory(candidate)) return resolved(candidate);
  return {};
}

std::string findModulePath(const std::string& fileName) {
  std::string dir = executableDir();
  if (dir.empty()) return {};
  for (const std::string& candidate : {dir + "/lib/lyraform/" + fileName, dir + "/../lib/lyraform/" + fileName})
    if (isFile(candidate)) return resolved(candidate);
  return {};
}

}  // namespace lyra
