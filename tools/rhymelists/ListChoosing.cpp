// Choosing what a rhyme-list file keeps within the limits of the finder
// that reads it: the letter groups it shows, the lines of each rhyme, and
// the example word of each group's header.

#include <algorithm>
#include <cctype>
#include <optional>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

// Words that stay in the lists but make a poor face for a whole group when
// they stand in its header.
bool isUnfitExample(const std::string& word) {
  static const std::set<std::string> kUnfit = {"rape",  "rapes", "raped",  "rapist", "sex",
                                               "sexes", "sexy",  "sexual", "porn",   "porno"};
  return kUnfit.count(word) > 0;
}

// How well a word stands for its group in the header: names, words whose
// rhyme has more letters than the group (of a longer group joined to it),
// words of two letters and words heard in the group only by a later
// pronunciation are passed over, in that order, when another will do.
int exampleFitness(const RankedWord& w, bool ownLetters) {
  bool name = std::isupper(static_cast<unsigned char>(w.word[0])) != 0;
  return (isUnfitExample(w.word) ? 0 : 16) + (name ? 0 : 8) + (ownLetters ? 4 : 0) +
         (w.word.size() > 2 ? 2 : 0) + (w.alternate ? 0 : 1);
}

// The places in `words` of the words of the commonest list that stand on
// a line with no other, lowest first; nullopt when a word too long for any
// line was left out of `lines`.
std::optional<std::vector<std::size_t>> lonelyCommonWords(const std::vector<RankedWord>& words,
                                                          const std::vector<WordLine>& lines) {
  std::map<std::string, std::size_t> placeOf;
  for (std::size_t i = 0; i < words.size(); ++i) placeOf[words[i].word] = i;
  std::vector<std::size_t> lonely;
  std::size_t laidOut = 0;
  for (const WordLine& line : lines) {
    std::vector<std::size_t> common;
    for (const RankedWord& w : line.words)
      if (w.rank == 0) common.push_back(placeOf.at(w.word));
    if (common.size() == 1) lonely.push_back(common.front());
    laidOut += line.words.size();
  }
  if (laidOut != words.size()) return std::nullopt;
  std::sort(lonely.begin(), lonely.end());
  return lonely;
}

// `words` with the word at `from` moved to stand before the one at `to`.
std::vector<RankedWord> withWordMoved(std::vector<RankedWord> words, std::size_t from, std::size_t to) {
  const RankedWord word = words[from];
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(from));
  words.insert(words.begin() + static_cast<std::ptrdiff_t>(to > from ? to - 1 : to), word);
  return words;
}

// How far up a lonely word may be moved: about two lines of words, so
// that the commonness order yields no more than it must.
constexpr std::size_t kFurthestMove = 24;

// Lays out the words of a class, first moving each word of the commonest
// list that would stand alone of its kind on a line up beside another, so
// that each stands with a partner of its own list. The next lonely word
// goes beside the first one; failing that, the first is moved up one
// place at a time until it shares a line with another, or one of the list
// from a few places before it comes down beside it. A move is kept
// only when it leaves fewer such words. `words` is changed to the order
// laid out.
std::vector<WordLine> pairLonelyCommonWords(std::vector<RankedWord>& words, int width) {
  std::vector<WordLine> lines = layOutClass(words, width);
  auto lonely = lonelyCommonWords(words, lines);
  while (lonely && !lonely->empty()) {
    const std::size_t first = lonely->front();
    std::vector<std::pair<std::size_t, std::size_t>> tries;  // from, to
    if (lonely->size() >= 2) tries.emplace_back((*lonely)[1], first + 1);
    for (std::size_t to = first; to-- > 0 && first - to <= kFurthestMove;) tries.emplace_back(first, to);
    for (std::size_t from = first; from-- > 0 && first - from <= kFurthestMove;)
      if (words[from].rank == 0) tries.emplace_back(from, first + 1);
    bool improved = false;
    for (const auto& [from, to] : tries) {
      std::vector<RankedWord> moved = withWordMoved(words, from, to);
      std::vector<WordLine> movedLines = layOutClass(moved, width);
      auto movedLonely = lonelyCommonWords(moved, movedLines);
      if (!movedLonely || movedLonely->size() >= lonely->size()) continue;
      words = std::move(moved);
      lines = std::move(movedLines);
      lonely = std::move(movedLonely);
      improved = true;
      break;
    }
    if (!improved) break;
  }
  return lines;
}

}  // namespace

// The commonest fit word of the whole group, not only of its first line:
// the first rhyme is the one with the most worth in all, which can be many
// rarer words. Of words equally common by level, the one of the earliest
// line wins, so the example is one the writer sees near the header.
std::string headerExample(const Group& group) {
  const RankedWord* best = nullptr;
  std::pair<int, int> bestKey;
  for (const auto& rhyme : group.classes) {
    for (int l = 0; l < rhyme.kept; ++l) {
      for (const auto& w : rhyme.lines[l].words) {
        std::pair<int, int> key{-exampleFitness(w, rhyme.letters == group.letters), w.level};
        if (!best || key < bestKey) {
          best = &w;
          bestKey = key;
        }
      }
    }
  }
  return best ? best->word : std::string();
}

// Lays out the words of one class in lines of at most `width` characters,
// in their order; where the next word does not fit at the end of a line,
// the first later one that does fills the room, so that a class capped by
// the group's lines holds as many words as it can and each line stays in
// the order of its words. A last line of a single word takes the last word
// of the line before, so every word stands on a line with a rhyme beside
// it.
std::vector<WordLine> layOutClass(const std::vector<RankedWord>& words, int width) {
  std::vector<WordLine> lines;
  WordLine line;
  std::vector<bool> placed(words.size(), false);
  const auto fits = [&](const RankedWord& w) {
    return line.words.empty() || static_cast<int>(line.text.size() + 1 + w.word.size()) <= width;
  };
  const auto place = [&](std::size_t i) {
    const RankedWord& w = words[i];
    line.text += (line.text.empty() ? "" : " ") + w.word;
    line.value += w.coverageValue();
    line.words.push_back(w);
    placed[i] = true;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (placed[i] || static_cast<int>(words[i].word.size()) > width) continue;
    if (!fits(words[i])) {
      for (std::size_t later = i + 1; later < words.size(); ++later)
        if (!placed[later] && fits(words[later])) place(later);
      lines.push_back(line);
      line = {};
    }
    place(i);
  }
  if (line.words.size() == 1 && !lines.empty() && lines.back().words.size() > 2) {
    WordLine& before = lines.back();
    RankedWord moved = before.words.back();
    before.words.pop_back();
    before.value -= moved.coverageValue();
    before.text.erase(before.text.size() - moved.word.size() - 1);
    line.text = moved.word + " " + line.text;
    line.value += moved.coverageValue();
    line.words.insert(line.words.begin(), moved);
  }
  if (line.words.size() >= 2 || (!line.words.empty() && !lines.empty())) lines.push_back(line);
  if (lines.size() == 1 && lines.front().words.size() < 2) lines.clear();
  return lines;
}

// Chooses the lines the file keeps: one at a time, the line worth the most
// for the room it takes, where opening a group costs its header as well.
// A class always keeps its first lines, so its commonest words.
void chooseLines(std::vector<Group>& groups, const ListLimits& limits) {
  int linesUsed = 0;
  int headersUsed = 0;
  while (true) {
    Group* bestGroup = nullptr;
    ClassLines* bestClass = nullptr;
    double bestScore = 0;
    for (Group& group : groups) {
      bool open = group.keptLines > 0;
      int cost = open ? 1 : 2;
      if (!open && headersUsed == limits.maxHeaders) continue;
      if (linesUsed + cost > limits.maxLines || group.keptLines == limits.maxGroupLines) continue;
      for (ClassLines& rhyme : group.classes) {
        if (rhyme.kept == static_cast<int>(rhyme.lines.size())) continue;
        double score = static_cast<double>(rhyme.lines[rhyme.kept].value) / cost;
        if (score > bestScore) {
          bestScore = score;
          bestGroup = &group;
          bestClass = &rhyme;
        }
      }
    }
    if (!bestGroup) return;
    if (bestGroup->keptLines == 0) {
      ++headersUsed;
      ++linesUsed;
    }
    ++bestGroup->keptLines;
    ++bestClass->kept;
    ++linesUsed;
  }
}

// Of the words of the commonest list, how many of the rarest left are
// weighed against each other by the room they take when one must go.
constexpr std::size_t kRarestWeighed = 120;

// The word to leave out when a class has more than its lines hold: the
// rarest outside the commonest list; when only words of that list are
// left, the longest of its rarest hundred or so, so that the room holds as many of
// them as it can while the commonest stay.
std::vector<RankedWord>::iterator wordToLeaveOut(std::vector<RankedWord>& words) {
  auto rarest = std::find_if(words.rbegin(), words.rend(), [](const RankedWord& w) { return w.rank != 0; });
  if (rarest != words.rend()) return std::prev(rarest.base());
  auto longest = words.end() - 1;
  const std::size_t weighed = std::min(kRarestWeighed, words.size());
  for (auto it = words.end() - static_cast<std::ptrdiff_t>(weighed); it != words.end(); ++it)
    if (it->word.size() >= longest->word.size()) longest = it;
  return longest;
}

// Lays out the words of a class again, commonest first, in no more lines
// than it kept. Where the class had more lines than it kept, the words of
// all of them are weighed, so that a word of the commonest list from a
// later line can take the place of a rarer one.
void orderKeptLines(ClassLines& rhyme, const ListLimits& limits) {
  if (rhyme.kept == 0) return;
  std::vector<RankedWord> words;
  for (const WordLine& line : rhyme.lines) words.insert(words.end(), line.words.begin(), line.words.end());
  std::sort(words.begin(), words.end());
  std::vector<WordLine> lines;
  while (true) {
    lines = layOutClass(words, limits.maxLineWidth);
    if (static_cast<int>(lines.size()) <= rhyme.kept) {
      lines = pairLonelyCommonWords(words, limits.maxLineWidth);
      if (static_cast<int>(lines.size()) <= rhyme.kept) break;
    }
    words.erase(wordToLeaveOut(words));
  }
  if (lines.empty()) return;
  rhyme.kept = static_cast<int>(lines.size());
  rhyme.lines = std::move(lines);
}

long valueOf(const std::set<RankedWord>& words) {
  long value = 0;
  for (const auto& w : words) value += w.coverageValue();
  return value;
}

// Decides which letter groups a file shows. Where there are more than the
// group list holds, the least worth joins the group of the longest start
// of its letters (-DLZ of cradles joins -DL of cradle); a join that the
// shorter group has room for is taken first. Returns the letters of each
// group shown with the letters of the rhymes it holds.
std::map<std::string, std::set<std::string>> joinLetterGroups(const RhymesByLetters& rhymesByLetters,
                                                              const ListLimits& limits) {
  struct Size {
    long value = 0;
    int lines = 0;
    std::set<std::string> members;
  };
  std::map<std::string, Size> groups;
  for (const auto& [letters, rhymes] : rhymesByLetters) {
    Size& size = groups[letters];
    size.members.insert(letters);
    for (const auto& [key, words] : rhymes) {
      std::vector<RankedWord> all(words->begin(), words->end());
      size.lines += static_cast<int>(layOutClass(all, limits.maxLineWidth).size());
      size.value += valueOf(*words);
    }
    if (size.lines == 0) groups.erase(letters);
  }
  // The longest start of the letters that is a group; empty when none is.
  auto parentOf = [&groups](const std::string& letters) {
    for (size_t n = letters.size() - 1; n >= 1; --n)
      if (groups.count(letters.substr(0, n))) return letters.substr(0, n);
    return std::string();
  };
  while (static_cast<int>(groups.size()) > limits.maxHeaders) {
    std::vector<std::pair<long, std::string>> joinable;
    for (const auto& [letters, size] : groups)
      if (letters.size() >= 2 && !parentOf(letters).empty()) joinable.emplace_back(size.value, letters);
    if (joinable.empty()) break;
    std::sort(joinable.begin(), joinable.end());
    std::string child = joinable.front().second;
    for (const auto& [value, letters] : joinable) {
      if (groups[parentOf(letters)].lines + groups[letters].lines <= limits.maxGroupLines) {
        child = letters;
        break;
      }
    }
    Size joined = std::move(groups[child]);
    std::string parentLetters = parentOf(child);
    groups.erase(child);
    Size& parent = groups[parentLetters];
    parent.value += joined.value;
    parent.lines += joined.lines;
    parent.members.insert(joined.members.begin(), joined.members.end());
  }
  std::map<std::string, std::set<std::string>> shown;
  for (auto& [letters, size] : groups) shown[letters] = std::move(size.members);
  return shown;
}

}  // namespace lyra::rhymelists
