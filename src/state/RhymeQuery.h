#pragma once
#include <string>

namespace lyra {

// The two answers of the rhyme finder's first step; they name the rhyme-list
// file (programDir + rhymeSound + "." + rhymeType).
struct RhymeQuery {
  std::string rhymeType;
  std::string rhymeSound;
};

}  // namespace lyra
