#pragma once
// Finding names on this system without regard to case, the way the program's
// users expect of a disk: MYPOEM.POM also finds mypoem.pom.

#include <string>
#include <vector>

namespace lyra {

// `name` inside directory `dir`.
std::string joinPath(const std::string& dir, const std::string& name);

// The entries of `dir` whose names equal `name` without regard to case: the
// exact spelling first when it exists, then the others in name order. A
// failure other than the name being absent is raised.
std::vector<std::string> spellingsOf(const std::string& dir, const std::string& name);

bool isDirectoryPath(const std::string& path);

// The directory that `relative` names inside `root`: names separated by /
// or a backslash, each looked up without regard to case; "." and ".." as
// usual. A name that is missing or is not a directory raises kind 76.
std::string resolveDirectory(const std::string& root, const std::string& relative);

}  // namespace lyra
