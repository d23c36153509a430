#include "metre/StanzaMarks.h"

#include "metre/LineScansion.h"
#include "metre/RhymeScheme.h"

namespace lyra::metre {

namespace {

// Past this many line ends kept, the rhymes are looked up afresh.
constexpr std::size_t kMostLineEnds = 4096;

std::string keyOf(const std::vector<std::string>& lines) {
  std::string key;
  for (const std::string& line : lines) key += line + '\n';
  return key;
}

}  // namespace

std::optional<LineEndRhyme> StanzaMarks::lineEndOf(const std::string& line, const PronunciationData* data) {
  if (auto found = lineEnds_.find(line); found != lineEnds_.end()) return found->second;
  if (lineEnds_.size() >= kMostLineEnds) lineEnds_.clear();
  return lineEnds_.emplace(line, lineEndRhyme(line, data)).first->second;
}

const std::vector<LineMark>& StanzaMarks::of(const std::vector<std::string>& lines, const PronunciationData* data) {
  std::string key = keyOf(lines);
  if (auto found = used_.find(key); found != used_.end()) return found->second;
  if (auto found = stanzas_.find(key); found != stanzas_.end())
    return used_.emplace(std::move(key), std::move(found->second)).first->second;

  const StanzaScan stanza = scanStanza(lines, data, &scans);
  std::vector<std::optional<LineEndRhyme>> ends;
  for (const std::string& line : lines) ends.push_back(lineEndOf(line, data));
  const std::vector<std::string> letters = rhymeScheme(ends);
  std::vector<LineMark> marks(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineScan& scan = stanza.lines[i];
    LineMark& mark = marks[i];
    mark.syllables = scan.syllableCount();
    if (mark.syllables == 0) continue;
    mark.guessed = !scan.guessedWords.empty();
    mark.misfit = !scan.foot || (stanza.foot && *scan.foot != *stanza.foot);
    mark.letter = letters[i];
  }
  return used_.emplace(std::move(key), std::move(marks)).first->second;
}

void StanzaMarks::forgetUnused() {
  stanzas_ = std::move(used_);
  used_.clear();
}

}  // namespace lyra::metre
