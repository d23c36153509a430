/*
 * Letters a stanza's line ends through one general routine that knows lines only by number and
 * asks its caller which have an end and how two of them match. The overload for rhyme values
 * answers from its own vector. Lines are lettered from the top down, each looking for an earlier
 * line's letter before a new one is opened.
 */
#include "metre/RhymeScheme.h"

namespace lyra::metre {

namespace {

RhymeMatch matchOf(const std::optional<LineEndRhyme>& a, const std::optional<LineEndRhyme>& b) {
  return a && b ? rhymeMatch(*a, *b) : RhymeMatch::None;
}

}  // namespace

std::vector<std::string> rhymeScheme(const std::vector<std::optional<LineEndRhyme>>& ends) {
  return rhymeScheme(
      ends.size(), [&](std::size_t i) { return ends[i].has_value(); },
      [&](std::size_t i, std::size_t j) { return matchOf(ends[i], ends[j]); });
}

std::vector<std::string> rhymeScheme(std::size_t n, const std::function<bool(std::size_t)>& hasEnd,
                                     const std::function<RhymeMatch(std::size_t, std::size_t)>& match) {
  std::vector<std::string> letters(n);
  std::vector<char> base(n, 0);  // the letter without its "~"
  char next = 'a';
  for (std::size_t i = 0; i < n; ++i) {
    if (!hasEnd(i)) continue;
    bool partnered = false;
    // Later lines count too, so the first of a pair is not taken for an "x": of three ends where
    // only 0 and 2 match, perfectly, the result is a, x, a.
    for (std::size_t j = 0; j < n && !partnered; ++j)
      partnered = j != i && hasEnd(j) && match(i, j) != RhymeMatch::None;
    if (!partnered) {
      letters[i] = "x";
      continue;
    }
    // A perfect rhyme with an earlier line first; else a near one.
    std::optional<std::size_t> perfect, near;
    for (std::size_t j = 0; j < i; ++j) {
      // A base of 0 means no word or an "x", so there is no letter to lend.
      if (!base[j]) continue;
      const RhymeMatch met = match(i, j);
      if (met == RhymeMatch::Perfect && !perfect) perfect = j;
      if (met == RhymeMatch::Near && !near) near = j;
    }
    if (perfect) {
      base[i] = base[*perfect];
      letters[i] = std::string(1, base[i]);
    } else if (near) {
      base[i] = base[*near];
      letters[i] = std::string(1, base[i]) + "~";
    } else {
      // Past z the letters start again: no stanza of one screen has 26 rhymes.
      base[i] = next;
      next = next == 'z' ? 'a' : static_cast<char>(next + 1);
      letters[i] = std::string(1, base[i]);
    }
  }
  return letters;
}

}  // namespace lyra::metre
