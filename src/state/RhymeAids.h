#pragma once
#include <string>

namespace lyra {

constexpr const char* kDefaultRhymeWords =
    "You may save this line full of words when reviewing a rhyme list.";

// The reminders around the writing box: kept rhyme words under it and the
// planned metric feet per line above it.
struct RhymeAids {
  std::string rhymeWords = kDefaultRhymeWords;  // in UTF-8, at most 76 characters
  std::string feetLine;
  int aidsOn = 1;
};

}  // namespace lyra
