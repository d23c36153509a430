#pragma once
// The poem's name and the file it lives in: NAME.POM, or a file name of its
// own for a poem opened from the command line (notes.txt).

#include <string>

#include "state/Settings.h"

namespace lyra {

// The file the poem is read from and saved to under its name: its own file
// name, or NAME.POM.
std::string poemFileOf(const Settings& settings);
// The poem's name as the screens show it: its own file name, or NAME.
std::string shownPoemName(const Settings& settings);
// Gives the poem a NAME.POM name (a typed one, or WORKFILE), leaving any own
// file name behind.
void namePoem(Settings& settings, const std::string& name);

}  // namespace lyra
