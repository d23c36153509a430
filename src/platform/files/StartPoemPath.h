#pragma once
// Where the poem named on the command line lives, found before the terminal
// is taken over.

#include <string>
#include <variant>

#include "state/StartValues.h"

namespace lyra {

struct LocatedPoem {
  StartPoem poem;      // no name when the argument named a folder
  std::string folder;  // the folder to start in, absolute; empty: the usual poem folder
};

// A name without a slash or a period (sonnet) is the poem SONNET.POM in the
// poem folder. Anything else is a path: a folder becomes the poem folder; a
// file's folder does, and the file is the poem: NAME.POM by its name when
// its name is one (any case), else under its own file name. The folder must
// exist; the file need not. A mistake comes back as its message.
std::variant<LocatedPoem, std::string> locateStartPoem(const std::string& argument);

}  // namespace lyra
