/*
 * Swaps a run of poem entries with an erase and an insert, then returns the vector to its old size
 * so that later entries shift while the capacity stays.
 */
#include "state/LineSplice.h"

#include <algorithm>

namespace lyra {

void spliceLines(PoemBuffer& poem, int firstLine, std::size_t removed, const std::vector<PoemLine>& inserted) {
  std::vector<PoemLine>& lines = poem.lines;
  const std::size_t entries = lines.size();
  if (entries < 2) return;
  const auto first = static_cast<std::size_t>(std::clamp(firstLine, 1, static_cast<int>(entries)));
  // With 501 entries and first at 500, at most one entry can go.
  removed = std::min(removed, entries - first);
  const auto at = static_cast<std::ptrdiff_t>(first);
  lines.erase(lines.begin() + at, lines.begin() + at + static_cast<std::ptrdiff_t>(removed));
  lines.insert(lines.begin() + at, inserted.begin(), inserted.end());
  lines.resize(entries);
}

}  // namespace lyra
