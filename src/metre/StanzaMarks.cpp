/*
 * Works out a stanza's marks and keeps results at three levels: stanzas by their joined text, line
 * ends by the line's text, matches by pairs of numbers. A stanza not yet kept is read for its
 * metre, then its line ends become numbers that rhymeScheme letters by calling back into the kept
 * matches. Stanzas sit in two maps: used_ holds those asked for since the last forgetUnused,
 * stanzas_ those of the round before.
 */
#include "metre/StanzaMarks.h"

#include "metre/LineScansion.h"
#include "metre/RhymeScheme.h"

namespace lyra::metre {

namespace {

// Past this many line ends kept, the rhymes are looked up afresh.
constexpr std::size_t kMostLineEnds = 4096;
// Past this many pairs of line ends weighed, they are weighed afresh.
constexpr std::size_t kMostMatches = 1 << 16;

std::string keyOf(const std::vector<std::string>& lines) {
  std::string key;
  for (const std::string& line : lines) key += line + '\n';
  return key;
}

}  // namespace

int StanzaMarks::numberOf(const LineEndRhyme& rhyme) {
  // The line breaks keep the fields apart, so that "ab", "c" and "a", "bc" are not one key.
  std::string written = rhyme.sound + '\n' + rhyme.type + '\n' + rhyme.letters;
  if (auto found = numbers_.find(written); found != numbers_.end()) return found->second;
  // The number is the rhyme's index in rhymes_, so the rhyme is added there first.
  rhymes_.push_back(rhyme);
  return numbers_.emplace(std::move(written), static_cast<int>(rhymes_.size()) - 1).first->second;
}

int StanzaMarks::lineEndOf(const std::string& line, const PronunciationData* data) {
  if (auto found = lineEnds_.find(line); found != lineEnds_.end()) return found->second;
  if (lineEnds_.size() >= kMostLineEnds) {
    lineEnds_.clear();
    numbers_.clear();
    rhymes_.clear();
    matches_.clear();
  }
  const std::optional<LineEndRhyme> rhyme = lineEndRhyme(line, data);
  return lineEnds_.emplace(line, rhyme ? numberOf(*rhyme) : kNoEnd).first->second;
}

// Neither number may be kNoEnd, since both index rhymes_; rhymeScheme ensures it by asking hasEnd
// first. Pairs are ordered: (2, 5) and (5, 2) are separate entries.
RhymeMatch StanzaMarks::matchOf(int a, int b) {
  if (a == b) return RhymeMatch::Perfect;
  const std::uint64_t pair = static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b);
  if (auto found = matches_.find(pair); found != matches_.end()) return found->second;
  if (matches_.size() >= kMostMatches) matches_.clear();
  return matches_.emplace(pair, rhymeMatch(rhymes_[static_cast<std::size_t>(a)], rhymes_[static_cast<std::size_t>(b)]))
      .first->second;
}

std::vector<std::string> StanzaMarks::lettersOf(const std::vector<std::string>& lines, const PronunciationData* data) {
  std::vector<int> ends;
  ends.reserve(lines.size());
  for (const std::string& line : lines) ends.push_back(lineEndOf(line, data));
  return rhymeScheme(
      ends.size(), [&](std::size_t i) { return ends[i] != kNoEnd; },
      [&](std::size_t i, std::size_t j) { return matchOf(ends[i], ends[j]); });
}

const std::vector<LineMark>& StanzaMarks::of(const std::vector<std::string>& lines, const PronunciationData* data) {
  std::string key = keyOf(lines);
  if (auto found = used_.find(key); found != used_.end()) return found->second;
  // The move leaves an emptied entry in stanzas_, which is not read again because used_ is
  // searched first.
  if (auto found = stanzas_.find(key); found != stanzas_.end())
    return used_.emplace(std::move(key), std::move(found->second)).first->second;

  const StanzaReading stanza = readStanza(lines, data, scans);
  const std::vector<std::string> letters = lettersOf(lines, data);
  std::vector<LineMark> marks(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineScan& scan = *stanza.lines[i];
    LineMark& mark = marks[i];
    mark.syllables = scan.syllableCount();
    if (mark.syllables == 0) continue;
    mark.guessed = !scan.guessedWords.empty();
    // A line without a foot is a misfit even in a stanza without one; a line with a foot is a
    // misfit only against a stanza with a different foot.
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
