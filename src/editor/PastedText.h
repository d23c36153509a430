#pragma once
// Text pasted into the terminal made into poem lines: its lines end at
// CR LF, CR or LF; it is composed (NFC); a tab becomes blanks up to the
// next Tab stop; controls and characters that take no single cell are left
// out and counted.

#include <cstddef>
#include <string_view>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {

struct PastedText {
  std::vector<PoemLine> lines;  // at least one, maybe empty
  std::size_t characters = 0;   // characters kept, blanks of tabs included
  std::size_t leftOut = 0;      // controls, wide characters, broken bytes
};

// `firstColumn` is where the first line goes in (its tabs are measured
// from there); every further line starts at column 1. Tab stops stand
// every `tabSpaces` columns from column 1.
PastedText pastedTextOf(std::string_view utf8, int tabSpaces, int firstColumn);

}  // namespace lyra
