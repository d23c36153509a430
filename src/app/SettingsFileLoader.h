#pragma once
// Finding and reading the writer's settings file, before the terminal is
// taken over; the meaning of its lines is SettingsFile.h's.

#include <string>

#include "core/CommandLine.h"
#include "core/SettingsFile.h"

namespace lyra {

struct SettingsFileChoice {
  std::string path;        // empty: no settings file
  bool mustExist = false;  // a file named on the command line must be there
};

// --norc: none; --rcfile PATH: that one; otherwise
// $XDG_CONFIG_HOME/lyraform/lyraformrc, or HOME/.config/lyraform/lyraformrc
// when the variable is unset, empty or no absolute path (as the base
// directory convention asks). No home either: none.
SettingsFileChoice chooseSettingsFile(const CommandLine& options, const char* xdgConfigHome,
                                      const std::string& home);

// $HOME, or the home directory of the user database; empty when neither.
std::string homeDirectory();

// Reads and parses the chosen file. A default file that does not exist is
// no error and leaves the defaults; a file that cannot be read is one
// ("PATH: why"). The poem folder is made absolute ("~" is `home`) and must
// be a folder.
SettingsFileContent loadSettingsFile(const SettingsFileChoice& choice, const std::string& home);

}  // namespace lyra
