#pragma once
// Lines wider than the widest writing box, as a poem written in another
// editor may have: each is split into lines the box can hold, so the poem
// opens whole instead of not at all.

#include <cstddef>
#include <string>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {

struct SplitPoem {
  std::vector<PoemLine> lines;
  std::size_t splitLines = 0;  // lines of the file that were split
};

// Every line whose text (without its trailing blanks) is longer than
// `width` characters becomes as many lines as it needs: each break is made
// at the last blank that leaves at most `width` characters before it, and
// that blank goes; a stretch with no blank in reach is cut after `width`
// characters. Other lines stay as they are.
SplitPoem splitLongLines(const std::vector<PoemLine>& lines, std::size_t width);

}  // namespace lyra
