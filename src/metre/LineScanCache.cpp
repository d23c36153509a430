#include "metre/LineScanCache.h"

namespace lyra::metre {

namespace {

// A writer types many versions of a line; past this many fits the cache
// starts afresh rather than grow for the whole run.
constexpr std::size_t kMostScans = 4096;

}  // namespace

const LineScan& LineScanCache::scan(std::string_view line, const PronunciationData* data, std::optional<Foot> only,
                                    int onlyFeet) {
  const int foot = only ? static_cast<int>(*only) : -1;
  // Looked up by a view of the line: no copy of its text unless it is new.
  if (auto found = scans_.find(std::make_tuple(line, foot, onlyFeet)); found != scans_.end()) return found->second;
  if (scans_.size() >= kMostScans) scans_.clear();
  return scans_.emplace(Key{std::string(line), foot, onlyFeet}, scanLine(line, data, only, onlyFeet)).first->second;
}

}  // namespace lyra::metre
