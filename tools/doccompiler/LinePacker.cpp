/*
 * Shortens a line of screen bytes by replacing parts of it with codes of 0x80 and above, so a
 * literal byte in that range needs an escape before it. packLine works from the end of the line to
 * choose the cheapest step at each position, then walks forward over the choices and has emitStep
 * write them. storeLine decides whether the result is worth keeping. The cost functions must match
 * what emitStep writes, or the choices would no longer be the shortest.
 */
#include "LinePacker.h"

#include <algorithm>
#include <limits>

namespace lyra::doc {
namespace {

constexpr std::uint8_t kEscape = 0xFC;
constexpr std::uint8_t kRun = 0xFD;
constexpr std::uint8_t kBlankRun = 0xFF;
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kFoldedBlankBase = 0x80;
constexpr std::uint8_t kHighestFoldable = 0x7B;  // 0x80 + 0x7B = 0xFB, the last folding code
constexpr std::size_t kLongestRun = 255;

// How the packed text covers the line from one position on.
struct Step {
  enum Kind { kLiteral, kFoldedBlank, kRunOf } kind = kLiteral;
  std::size_t length = 1;  // bytes of the line this step covers
};

// Stops at 255 because the run's length is written in one byte.
std::size_t runLengthAt(const Bytes& line, std::size_t start) {
  std::size_t end = start;
  while (end < line.size() && line[end] == line[start] && end - start < kLongestRun) ++end;
  return end - start;
}

std::size_t literalCost(std::uint8_t b) { return b < 0x80 ? 1 : 2; }
std::size_t runCost(std::uint8_t b) { return b == kBlank ? 2 : 3; }

void emitStep(const Bytes& line, std::size_t at, const Step& step, Bytes& out) {
  std::uint8_t b = line[at];
  switch (step.kind) {
    case Step::kLiteral:
      if (b >= 0x80) out.push_back(kEscape);
      out.push_back(b);
      break;
    case Step::kFoldedBlank:
      out.push_back(static_cast<std::uint8_t>(kFoldedBlankBase + line[at + 1]));
      break;
    case Step::kRunOf:
      if (b == kBlank) {
        out.push_back(kBlankRun);
        out.push_back(static_cast<std::uint8_t>(step.length));
      } else {
        out.push_back(kRun);
        out.push_back(static_cast<std::uint8_t>(step.length));
        out.push_back(b);
      }
      break;
  }
}

}  // namespace

Bytes packLine(const Bytes& line) {
  // Shortest encoding by dynamic programming from the end of the line:
  // cost[i] is the fewest packed bytes that reproduce line[i..].
  const std::size_t n = line.size();
  std::vector<std::size_t> cost(n + 1, 0);
  std::vector<Step> best(n);
  for (std::size_t i = n; i-- > 0;) {
    std::uint8_t b = line[i];
    cost[i] = literalCost(b) + cost[i + 1];
    best[i] = Step{Step::kLiteral, 1};
    // The next byte may be a blank too: 0x80 + 0x20 = 0xA0 stands for two blanks.
    if (b == kBlank && i + 1 < n && line[i + 1] <= kHighestFoldable && 1 + cost[i + 2] < cost[i]) {
      cost[i] = 1 + cost[i + 2];
      best[i] = Step{Step::kFoldedBlank, 2};
    }
    std::size_t run = runLengthAt(line, i);
    for (std::size_t len = 2; len <= run; ++len) {
      // Shorter lengths are tried as well, since a run may better end early. A tie keeps the
      // earlier choice: four blanks stay two folded pairs, while five become a run, 2 bytes
      // against 3.
      if (runCost(b) + cost[i + len] < cost[i]) {
        cost[i] = runCost(b) + cost[i + len];
        best[i] = Step{Step::kRunOf, len};
      }
    }
  }
  Bytes packed;
  packed.reserve(cost[0]);
  // Steps by the bytes covered, so positions inside a chosen pair or run are passed over.
  for (std::size_t i = 0; i < n; i += best[i].length) emitStep(line, i, best[i], packed);
  return packed;
}

StoredLine storeLine(const Bytes& line) {
  Bytes packed = packLine(line);
  if (packed.size() < line.size()) return StoredLine{std::move(packed), true};
  return StoredLine{line, false};
}

}  // namespace lyra::doc
