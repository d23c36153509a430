#pragma once
#include <string>

#include "state/Settings.h"

namespace lyra {

// The poem named on the command line, opened at start.
struct StartPoem {
  std::string name;         // the poem's name as Retrieve takes it (SONNET); empty: none named
  std::string ownFileName;  // its file's own name when that is no NAME.POM (notes.txt)
};

// What every run starts from: the program's own defaults, or the values the
// writer's settings file gives. The Options screens change the settings of
// one run only; these stay as they were read.
struct StartValues {
  // The writer's settings: colours, writing width, Tab step, bell, print
  // style, margins, page length and the counters. Only those fields count.
  Settings settings;
  // The poem folder to start in, an absolute path; empty: the folder the
  // program is started from.
  std::string poemFolder;
  // Whether the F7 page shows the words of the reviewed rude-word list
  // too ("set rude-words on"); they are hidden by default.
  bool rudeWords = false;
  StartPoem poem;
};

}  // namespace lyra
