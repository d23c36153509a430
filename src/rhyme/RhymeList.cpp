#include "rhyme/RhymeList.h"

#include "console/AsciiCase.h"

namespace lyra {

namespace {

// Only the letters A-Z and a-z change case; other bytes (code page 437
// letters among them) stay as they are.

}  // namespace

bool isGroupHeader(std::string_view line) { return !line.empty() && line.front() == '-'; }

std::string groupLabel(std::string_view header) {
  const std::size_t pair = header.find("  ");
  if (pair == std::string_view::npos) return {};
  std::string label(header.substr(0, pair + 1));
  for (char& ch : label) ch = lowerAscii(ch);
  return label;
}

RhymeList readRhymeList(std::vector<std::string> records) {
  RhymeList list;
  if (records.size() > kMaxListLines) records.resize(kMaxListLines);
  list.listLines = std::move(records);
  for (const std::string& line : list.listLines) {
    if (list.groupLabels.size() == kMaxGroups) break;
    if (isGroupHeader(line)) list.groupLabels.push_back(groupLabel(line));
  }
  return list;
}

std::string searchPattern(std::string_view typed) {
  std::string pattern(typed);
  for (char& ch : pattern) ch = upperAscii(ch);
  while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
  return pattern + "  ";
}

std::vector<std::string> findGroup(const RhymeList& list, std::string_view pattern) {
  std::vector<std::string> found;
  for (const std::string& line : list.listLines) {
    if (found.empty()) {
      // Any line may match, header or not, case and all.
      if (line.find(pattern) != std::string::npos) found.push_back(line);
      continue;
    }
    if (isGroupHeader(line) || found.size() == kMaxFoundLines) break;
    found.push_back(line);
  }
  return found;
}

}  // namespace lyra
