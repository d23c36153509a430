/*
 * Turns the command-line argument into a poem and a starting folder, or into an error message.
 * locateStartPoem first tells bare names from paths, then existing folders from files; only for a
 * file does it split off the folder, check it and hand the last part to poemOfFileName.
 */
#include "platform/files/StartPoemPath.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "console/Unicode.h"
#include "platform/files/FileNames.h"

namespace lyra {

namespace {

bool isFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The buffer has PATH_MAX bytes because realpath may fill that many. An empty result means the
// path could not be resolved.
std::string absoluteFolder(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool isPoemFileName(const std::string& name) {
  const std::size_t period = name.rfind('.');
  if (period == std::string::npos || period == 0) return false;
  return isPlainFileName(name) && equalIgnoringCase(name.substr(period + 1), "POM");
}

StartPoem poemOfFileName(const std::string& name) {
  const std::size_t period = name.rfind('.');
  if (isPoemFileName(name)) return {poemNameOf(unicode::fromUtf8OrCp437(name.substr(0, period))), ""};
  // The poem's name is its file's stem, as the writer spelt it.
  const std::string stem = period == std::string::npos || period == 0 ? name : name.substr(0, period);
  return {stem, name};
}

}  // namespace

std::variant<LocatedPoem, std::string> locateStartPoem(const std::string& argument) {
  if (argument.find_first_of("/.") == std::string::npos)
    return LocatedPoem{{poemNameOf(unicode::fromUtf8OrCp437(argument)), ""}, ""};
  if (isFolder(argument)) return LocatedPoem{{}, absoluteFolder(argument)};
  const std::size_t slash = argument.rfind('/');
  // For /a.pom the folder is the root, since cutting at position 0 would leave an empty name;
  // a.pom gives the current directory, and poems/a.pom gives poems.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : argument.substr(0, slash);
  const std::string name = slash == std::string::npos ? argument : argument.substr(slash + 1);
  if (!isFolder(folder)) return "no folder " + folder + " for the poem " + argument;
  const std::string absolute = absoluteFolder(folder);
  if (absolute.empty()) return "the folder " + folder + " cannot be reached";
  return LocatedPoem{poemOfFileName(name), absolute};
}

}  // namespace lyra
