#pragma once
// Fits of lines already scanned, kept by their text, the foot asked for
// and the length: a stanza scanned again after one of its lines changed
// fits only that line anew. The writing screen's margin keeps one for the
// whole run; a trim before each stanza forgets everything once it holds
// too much.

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
  // fitLine(line, data, onlyFeet), from the cache when it holds it. The
  // cache belongs to one pronunciation data.
  // The fits stay in place until the next trim.
  const LineFits& fits(std::string_view line, const PronunciationData* data, int onlyFeet);
  // Forgets every fit once the cache holds too many.
  void trim();
  std::size_t size() const { return fits_.size(); }

 private:
  using Key = std::tuple<std::string, int>;
  // Orders a stored key against a looked-up view of a line without
  // building a string for the view.
  struct KeyOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const std::string_view lineA = std::get<0>(a), lineB = std::get<0>(b);
      if (lineA != lineB) return lineA < lineB;
      return std::get<1>(a) < std::get<1>(b);
    }
  };
  std::map<Key, LineFits, KeyOrder> fits_;
};

}  // namespace lyra::metre
