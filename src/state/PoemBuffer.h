#pragma once
#include <string>
#include <vector>

#include "files/PoemEncoding.h"

namespace lyra {

// A poem line: one character per column.
using PoemLine = std::u32string;

// The poem in memory. Entry k of `lines` is line k of the poem; entry 0 is
// never shown, saved or printed. Lines 1..lineCount form the poem; entries
// past it may hold text but are not part of it. `encoding` is the form of
// the file the poem was read from, which saving keeps where it can.
struct PoemBuffer {
  std::vector<PoemLine> lines;
  int lineCount = 1;
  PoemEncoding encoding;

  // Entries 0..capacity, all empty.
  void create(int capacity) { lines.assign(static_cast<std::size_t>(capacity) + 1, PoemLine()); }
  int capacity() const { return static_cast<int>(lines.size()) - 1; }
  bool holds(int index) const { return index >= 0 && index < static_cast<int>(lines.size()); }

  // An entry beyond the buffer reads as empty and is not written.
  PoemLine lineAt(int index) const { return holds(index) ? lines[index] : PoemLine(); }
  void setLine(int index, PoemLine text) {
    if (holds(index)) lines[index] = std::move(text);
  }
};

}  // namespace lyra
