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

std::string executableDir() {
  char buffer[PATH_MAX];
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
  for (const std::string& candidate : {dir + "/data", dir + "/../share/lyraform"})
    if (isDirectory(candidate)) {
      char resolved[PATH_MAX];
      return ::realpath(candidate.c_str(), resolved) ? std::string(resolved) : candidate;
    }
  return {};
}

}  // namespace lyra
