#include "editor/RhymeAidsView.h"

#include "core/Program.h"

namespace lyra {

void paintRhymeAids(Program& program) {
  const RhymeAids& aids = program.aids;
  if (aids.aidsOn == 1 && !aids.rhymeWords.empty()) {
    int col = (80 - static_cast<int>(aids.rhymeWords.size())) / 2;
    program.console.printAt(23, col < 1 ? 1 : col, aids.rhymeWords);
  }
}

}  // namespace lyra
