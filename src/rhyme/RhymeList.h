#pragma once
// A rhyme-list file as the finder works with it: its lines, the labels of
// its group headers and the search for one group. Kept apart from the
// screens so that any bytes a file may hold can be fed to it directly.
//
// A header line starts with "-", then the group's letters in upper case and
// two spaces, then free text ("-BL  as in table"). The lines after a header,
// up to the next header or the end of the file, are the group's words.

#include <string>
#include <string_view>
#include <vector>

namespace lyra {

// Capacities: what the tables keep of a larger file, and what the result
// screen has room for (rows 2..23, the question on 24, the frame on 25).
constexpr std::size_t kMaxListLines = 1000;
constexpr std::size_t kMaxGroups = 100;
constexpr std::size_t kMaxFoundLines = 22;
// No word line of a list comes near this; a longer one is cut when read, so
// a file of any size is read in bounded memory.
constexpr std::size_t kMaxListLineLength = 1024;

struct RhymeList {
  std::vector<std::string> listLines;    // the first kMaxListLines lines
  std::vector<std::string> groupLabels;  // of the first kMaxGroups headers
};

// The tables of a file read as records; lines and headers beyond the
// capacities are dropped.
RhymeList readRhymeList(std::vector<std::string> records);

bool isGroupHeader(std::string_view line);

// The header up to and including the first space of its first pair of
// spaces, lower-cased ("-BL  as in table" gives "-bl "); empty when the
// header holds no pair of spaces.
std::string groupLabel(std::string_view header);

// What the writer typed, as searched for: upper-cased, trailing spaces
// removed, two spaces appended; leading spaces stay.
std::string searchPattern(std::string_view typed);

// The first line holding the pattern, then the following lines up to the
// next header; at most kMaxFoundLines. Empty when no line holds it.
std::vector<std::string> findGroup(const RhymeList& list, std::string_view pattern);

}  // namespace lyra
