#pragma once
// The writer's settings file: lines "set NAME VALUE", blank lines and
// lines that start with #. Reading it is the platform's; this is the
// meaning of its text, with every mistake reported by its line.

#include <string>
#include <string_view>
#include <vector>

#include "state/StartValues.h"

namespace lyra {

// One mistake: its line (0 when it is the file's as a whole) and its text,
// "PATH:LINE: what is wrong".
struct SettingsFileMistake {
  int line = 0;
  std::string text;
};

struct SettingsFileContent {
  StartValues values;   // the defaults, with every setting the file gives
  std::string printer;  // where print jobs go, as --printer takes it; empty: not set
  bool screenInCorner = false;  // screen-position top-left: the screen not centred in a larger window
  int poemFolderLine = 0;  // the line that named values.poemFolder (still a "~/" path), 0: none
  std::vector<SettingsFileMistake> errors;  // in line order

  // Adds a mistake at its place in line order.
  void addError(std::string_view path, int line, std::string_view what);
};

SettingsFileContent parseSettingsFile(std::string_view text, std::string_view path);

}  // namespace lyra
