#pragma once
// Replacing consecutive entries of the poem by others, the entries after
// them moving up or down, the buffer keeping its capacity.

#include <cstddef>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {

// Entries firstLine.. of the poem, `removed` of them, give way to
// `inserted`. An entry pushed past the buffer's end is lost; it can only be
// one of the empty entries past the poem, since editing keeps the poem short
// of the end. The line count is the caller's to set.
void spliceLines(PoemBuffer& poem, int firstLine, std::size_t removed, const std::vector<PoemLine>& inserted);

}  // namespace lyra
