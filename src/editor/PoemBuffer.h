#pragma once
#include <string>
#include <vector>

namespace lyra {

// The poem in memory. Entry k of `lines` is line k of the poem; entry 0 is
// never shown, saved or printed. Lines 1..lineCount form the poem; entries
// past it may hold text but are not part of it.
struct PoemBuffer {
  std::vector<std::string> lines;
  int lineCount = 1;

  // Entries 0..capacity, all empty.
  void create(int capacity) { lines.assign(static_cast<std::size_t>(capacity) + 1, std::string()); }
  int capacity() const { return static_cast<int>(lines.size()) - 1; }
  bool holds(int index) const { return index >= 0 && index < static_cast<int>(lines.size()); }

  // An entry beyond the buffer reads as empty and is not written.
  std::string lineAt(int index) const { return holds(index) ? lines[index] : std::string(); }
  void setLine(int index, std::string text) {
    if (holds(index)) lines[index] = std::move(text);
  }
};

}  // namespace lyra
