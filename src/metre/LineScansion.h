#pragma once
// The scansion of a line of verse: the stress of each syllable in its
// context, fitted by least cost to the five feet (iamb, trochee, anapest,
// dactyl, amphibrach) in lines of 1 to 8 feet, with the licences metrical
// verse takes (feminine ending, headless line, trochaic inversion,
// anapestic substitution, catalexis); and the metre a stanza's lines share.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lyra::metre {

class PronunciationData;
class LineScanCache;

enum class Foot { Iamb, Trochee, Anapest, Dactyl, Amphibrach };
inline constexpr int kFootKinds = 5;
inline constexpr int kMostFeet = 8;

struct ScannedSyllable {
  int column = 0;          // of its mark, 0-based in the line
  int boundaryColumn = 0;  // where a bar before it goes when a foot starts here (-1: none)
  char mark = 'x';         // '/' stressed, 'x' unstressed, '`' secondary or doubtful
  bool guessed = false;    // its word's sounds are guessed from its letters
};

struct LineScan {
  std::vector<ScannedSyllable> syllables;
  std::vector<int> footStarts;  // the index of the first syllable of each foot
  std::optional<Foot> foot;     // none for a line without syllables, or one no metre fits
  int feet = 0;
  std::vector<std::string> departures;  // "feminine ending", "elision (heaven)", ...
  std::vector<std::string> guessedWords;
  double cost = 0;  // how far the line strays from its metre

  int syllableCount() const { return static_cast<int>(syllables.size()); }
  std::string metreName() const;
};

// "iambic pentameter"; feet 1..8.
std::string metreName(Foot foot, int feet);
// "iambic".
std::string_view footAdjective(Foot foot);

// The best fit over every foot and length; with `only`, the best fit in
// that foot, and with `onlyFeet` above 0 at that length. `data` may be
// null (every word guessed).
LineScan scanLine(std::string_view line, const PronunciationData* data, std::optional<Foot> only = {},
                  int onlyFeet = 0);

// A line's best fit in each foot (an entry without a foot where none
// fits), and its usual reading without a metre; `onlyFeet` above 0 fits
// at that length only.
struct LineFits {
  std::array<LineScan, kFootKinds> inFoot;
  LineScan unfitted;
  // The cheapest fit, or the one in `only`; `unfitted` where none fits.
  const LineScan& best(std::optional<Foot> only = {}) const;
};
LineFits fitLine(std::string_view line, const PronunciationData* data, int onlyFeet = 0);

struct StanzaScan {
  std::vector<LineScan> lines;
  std::optional<Foot> foot;  // the foot most lines share
  int feet = 0;              // the length most lines of that foot share
  std::string metreName;     // "iambic pentameter", "ballad metre", or empty
};

// The stanza's reading without copies: each line's chosen fit as it
// stands in `cache` (valid until the cache's next trim), the stanza's foot
// and length, and the lengths of the lines in its foot, in order.
struct StanzaReading {
  std::vector<const LineScan*> lines;
  std::optional<Foot> foot;
  int feet = 0;
  std::vector<int> lengths;
};

// The stanza's foot is chosen over all its lines before any is read on its
// own; a line is then read in it unless its own best fit is clearly better
// (a headless iambic line among iambs is not taken for a trochaic one, an
// anapestic line among them stays anapestic), and likewise at the length
// most of its lines share.
// With `cache`, lines are fitted through it.
StanzaScan scanStanza(const std::vector<std::string>& lines, const PronunciationData* data,
                      LineScanCache* cache = nullptr);
// The same choice of readings, each line's fit left in `cache`.
StanzaReading readStanza(const std::vector<std::string>& lines, const PronunciationData* data, LineScanCache& cache);

}  // namespace lyra::metre
