#pragma once
// Fits of lines already scanned, kept by their text, the foot asked for
// and the length: a stanza scanned again after one of its lines changed
// fits only that line anew. The writing screen's margin keeps one for the
// whole run; it forgets everything once it holds too much.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "metre/LineScansion.h"

namespace lyra::metre {

class LineScanCache {
 public:
  // scanLine(line, data, only, onlyFeet), from the cache when it holds it.
  // The cache belongs to one pronunciation data.
  const LineScan& scan(std::string_view line, const PronunciationData* data, std::optional<Foot> only,
                       int onlyFeet);
  std::size_t size() const { return scans_.size(); }

 private:
  using Key = std::tuple<std::string, int, int>;
  std::map<Key, LineScan, std::less<>> scans_;
};

}  // namespace lyra::metre
