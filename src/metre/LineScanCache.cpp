#include "metre/LineScanCache.h"

namespace lyra::metre {

namespace {

// A writer types many versions of a line; past this many fits the cache
// starts afresh rather than grow for the whole run.
constexpr std::size_t kMostLines = 4096;

}  // namespace

void LineScanCache::trim() {
  if (fits_.size() >= kMostLines) fits_.clear();
}

const LineFits& LineScanCache::fits(std::string_view line, const PronunciationData* data, int onlyFeet) {
  // Looked up by a view of the line: no copy of its text unless it is new.
  if (auto found = fits_.find(std::tuple<std::string_view, int>{line, onlyFeet}); found != fits_.end()) return found->second;
  return fits_.emplace(Key{std::string(line), onlyFeet}, fitLine(line, data, onlyFeet)).first->second;
}

}  // namespace lyra::metre
