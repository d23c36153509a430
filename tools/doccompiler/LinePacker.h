#pragma once
#include <cstdint>
#include <vector>

namespace lyra::doc {

using Bytes = std::vector<std::uint8_t>;

// Packs a line with the document's line codes: a blank folded into the next
// byte, runs of one byte, runs of blanks and escapes for bytes of 0x80 and
// above. The result is as short as those codes allow.
Bytes packLine(const Bytes& line);

// The stored form of a line: packed when packing saves room, else the line
// as it is. `isPacked` tells which.
struct StoredLine {
  Bytes bytes;
  bool isPacked = false;
};
StoredLine storeLine(const Bytes& line);

}  // namespace lyra::doc
