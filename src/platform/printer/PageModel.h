#pragma once
// What a print job puts on paper: pages of lines, each line the runs of
// characters it holds. Made by the job interpreter, drawn by the PDF
// printer.

#include <string>
#include <vector>

namespace lyra {

// Characters of one style that stand on one line, blanks between them
// included. `column` counts the character cells before the run (0 is the
// line's first cell); every character takes one cell. A run never starts
// or ends with a blank.
struct PrintedRun {
  int column = 0;
  std::string text;  // UTF-8
  bool bold = false;
  bool italic = false;
  bool operator==(const PrintedRun&) const = default;
};

struct PrintedLine {
  std::vector<PrintedRun> runs;  // left to right, never overlapping
  bool operator==(const PrintedLine&) const = default;
};

struct PrintedPage {
  // Line 0 is the top line of the sheet; lines after the last one that
  // holds a character are left out, so an empty page has no lines.
  std::vector<PrintedLine> lines;
  bool operator==(const PrintedPage&) const = default;
};

using PrintedPages = std::vector<PrintedPage>;

}  // namespace lyra
