#pragma once
#include <string>
#include <vector>

namespace lyra {

// The form a poem file's bytes take (files/PoemEncoding.h reads and writes
// them).
struct PoemEncoding {
  enum class Form {
    Utf8,   // new poems, and every file with valid UTF-8 beyond ASCII
    Ascii,  // a file of plain ASCII, which reads the same either way
    Cp437,  // a file with bytes past ASCII that are not UTF-8
  };
  Form form = Form::Utf8;
  bool byteOrderMark = false;  // a UTF-8 file that began with one keeps it
  bool operator==(const PoemEncoding&) const = default;
};

// A poem line: one character per column.
using PoemLine = std::u32string;

// The line's text without the blanks that pad it to the box's width.
inline PoemLine lineWithoutPadding(const PoemLine& text) {
  const std::size_t end = text.find_last_not_of(U' ');
  return end == PoemLine::npos ? PoemLine() : text.substr(0, end + 1);
}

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
