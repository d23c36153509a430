#include "metre/LineScanCache.h"

namespace lyra::metre {

namespace {

// A writer types many versions of a line; past this many fits the cache
// starts afresh rather than grow for the whole run.
constexpr std::size_t kMostScans = 4096;

}  // namespace

const LineScan& LineScanCache::scan(std::string_view line, const PronunciationData* data, std::optional<Foot> only,
                                    int onlyFeet) {
  Key key{std::string(line), only ? static_cast<int>(*only) : -1, onlyFeet};
  if (auto found = scans_.find(key); found != scans_.end()) return found->second;
  if (scans_.size() >= kMostScans) scans_.clear();
  return scans_.emplace(std::move(key), scanLine(line, data, only, onlyFeet)).first->second;
}

}  // namespace lyra::metre
