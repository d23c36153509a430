#include "metre/LineScansion.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>

#include "metre/LineScanCache.h"
#include "metre/LineWords.h"
#include "metre/WordStress.h"

namespace lyra::metre {

namespace {

constexpr double kNoFit = std::numeric_limits<double>::infinity();
// Lines whose words can be said in many ways are fitted in at most this
// many of the combinations, the cheapest.
constexpr std::size_t kMostReadings = 16;
// How much worse than its own best a line may fit the stanza's foot and
// still be read in it.
constexpr double kStanzaMargin = 1.5;
// How much worse a line may fit at the length most lines of its stanza
// have and still be read at it.
constexpr double kLengthMargin = 1.2;
// What a line that cannot be read in a foot at all adds to that foot's
// cost for the stanza, beyond the margin.
constexpr double kOutOfStanzaCost = 1.0;
// What "the" run into the vowel after it costs.
constexpr double kTheElision = 0.3;
// What a closing -y run into the article after it costs (many a, many
// an: man-ya): chosen on the tuning part of the verse corpus.
constexpr double kArticleRunOn = 0.5;
// What a small word's closing vowel run into the small word after it
// costs (we are: w'are): the tuning part of the verse corpus reads alike
// from 0.1 to 1.0, so it costs what the closing -y before an article does.
constexpr double kLightRunOn = 0.5;


// What a syllable of the weight costs in a strong or a weak place of the
// metre: nothing where word and metre agree, a little where verse commonly
// promotes or demotes, much where a word's own stress goes against it.
double placeCost(Weight weight, bool strong) {
  switch (weight) {
    case Weight::Primary: return strong ? 0.0 : 2.0;
    case Weight::Secondary: return strong ? 0.2 : 0.3;
    case Weight::Unstressed: return strong ? 1.0 : 0.0;
    case Weight::Light: return strong ? 0.6 : 0.0;
    case Weight::Middle: return strong ? 0.2 : 0.2;
    case Weight::Heavy: return strong ? 0.0 : 0.7;
  }
  return 0;
}

bool isWeak(Weight weight) {
  return weight == Weight::Unstressed || weight == Weight::Light || weight == Weight::Middle;
}
bool isStrong(Weight weight) { return weight == Weight::Primary || weight == Weight::Heavy; }

template <typename Syllables>
double placeCostInLine(const Syllables& syllables, std::size_t at, bool strong) {
  const Weight weight = syllables[at].weight;
  const bool weakBefore = at == 0 || isWeak(syllables[at - 1].weight);
  const bool weakAfter = at + 1 == syllables.size() || isWeak(syllables[at + 1].weight);
  const bool strongBefore = at > 0 && isStrong(syllables[at - 1].weight);
  const bool strongAfter = at + 1 < syllables.size() && isStrong(syllables[at + 1].weight);
  // Among weaker syllables a weak one is heard with the beat (TEM-per-ATE
  // at a line's end); between strong ones a strong one loses its stress.
  if (strong && isWeak(weight) && weakBefore && weakAfter) return placeCost(weight, strong) * 0.5;
  if (!strong && weight == Weight::Heavy && (strongBefore || strongAfter)) return 0.4;
  return placeCost(weight, strong);
}

char markFor(Weight weight, bool strong) {
  if (strong) return weight == Weight::Primary || weight == Weight::Heavy ? '/' : '`';
  if (weight == Weight::Primary) return '/';
  return weight == Weight::Unstressed || weight == Weight::Light ? 'x' : '`';
}

// Two light syllables for an iamb inside the line (the IN of "suckled in
// a creed"): chosen on the tuning part of the verse corpus.
constexpr double kPyrrhicCost = 0.2;

enum Place : unsigned { kFirst = 1, kMiddle = 2, kLast = 4, kAnywhere = 7 };

struct FootShape {
  std::string_view pattern;  // '/' strong, 'x' weak
  double cost;
  unsigned places;
  std::string_view departure;  // empty for the regular foot
};

// The feet each metre takes, the regular one first.
const std::vector<FootShape>& shapesOf(Foot foot) {
  static const std::array<std::vector<FootShape>, kFootKinds> kShapes = {{
      {{"x/", 0, kAnywhere, ""},
       {"/x", 0.5, kFirst, "initial inversion"},
       {"/", 0.9, kFirst, "headless line"},
       {"xx/", 0.8, kAnywhere, "anapestic substitution"},
       {"/x", 1.1, kMiddle, "trochaic inversion"},
       {"x/x", 0.4, kLast, "feminine ending"},
       {"xx", kPyrrhicCost, kMiddle, "pyrrhic"}},
      {{"/x", 0, kAnywhere, ""},
       {"/", 0.15, kLast, "catalexis"},
       {"/xx", 1.0, kMiddle, "dactylic substitution"}},
      {{"xx/", 0, kAnywhere, ""},
       {"x/", 0.3, kFirst, "iambic substitution"},
       {"x/", 0.6, kMiddle | kLast, "iambic substitution"},
       {"xx/x", 0.4, kLast, "feminine ending"}},
      {{"/xx", 0, kAnywhere, ""},
       {"/x", 0.1, kLast, "catalexis"},
       {"/", 0.15, kLast, "catalexis"},
       {"/x", 0.6, kFirst | kMiddle, "trochaic substitution"},
       {"//", 0.8, kFirst | kMiddle, "spondee"}},
      {{"x/x", 0, kAnywhere, ""},
       {"x/", 0.3, kLast, "catalexis"},
       {"/x", 0.6, kFirst, "headless line"}},
  }};
  return kShapes[static_cast<std::size_t>(foot)];
}

// A small preference among metres that fit equally well: the common ones.
double footPrior(Foot foot) {
  static constexpr std::array<double, kFootKinds> kPriors = {0.0, 0.2, 0.3, 0.3, 0.6};
  return kPriors[static_cast<std::size_t>(foot)];
}

struct Syllable {
  Weight weight;
  int column;
  int boundaryColumn;
  bool guessed;
};

// One way of saying the whole line.
struct LineReading {
  std::vector<Syllable> syllables;
  double cost = 0;
  std::vector<std::string> elisions;
};

struct Fit {
  double cost = kNoFit;
  int feet = 0;
  std::vector<int> footStarts;
  std::vector<const FootShape*> shapes;
};

// The cheapest way to lay `feet` (or any number of feet, 0) of the metre
// over the syllables: dynamic programming over (syllables covered, feet
// laid), the first foot taking the shapes of a line's start and the last
// those of its end.
Fit fitFoot(const std::vector<Syllable>& syllables, Foot foot, int onlyFeet) {
  const int n = static_cast<int>(syllables.size());
  const std::vector<FootShape>& shapes = shapesOf(foot);
  struct Cell {
    double cost = kNoFit;
    int from = -1;
    int shape = -1;
  };
  // cell(k, i): k feet, none of them the last, covering syllables 0..i-1;
  // one block, kept from call to call, as this runs for every reading and
  // foot of a line at each typed key.
  const std::size_t width = static_cast<std::size_t>(n) + 1;
  thread_local std::vector<Cell> table;
  table.assign(kMostFeet * width, Cell{});
  const auto cell = [&](int k, std::size_t i) -> Cell& { return table[static_cast<std::size_t>(k) * width + i]; };
  cell(0, 0).cost = 0;
  const auto shapeCost = [&](const FootShape& shape, int at) {
    if (at + static_cast<int>(shape.pattern.size()) > n) return kNoFit;
    double cost = shape.cost;
    for (std::size_t p = 0; p < shape.pattern.size(); ++p)
      cost += placeCostInLine(syllables, static_cast<std::size_t>(at) + p, shape.pattern[p] == '/');
    return cost;
  };
  for (int k = 0; k + 1 < kMostFeet; ++k) {
    const unsigned place = k == 0 ? kFirst : kMiddle;
    for (int i = 0; i <= n; ++i) {
      if (cell(k, static_cast<std::size_t>(i)).cost == kNoFit) continue;
      for (std::size_t s = 0; s < shapes.size(); ++s) {
        if (!(shapes[s].places & place) || i + static_cast<int>(shapes[s].pattern.size()) > n) continue;
        const double cost = cell(k, static_cast<std::size_t>(i)).cost + shapeCost(shapes[s], i);
        Cell& next = cell(k + 1, static_cast<std::size_t>(i) + shapes[s].pattern.size());
        if (cost < next.cost) next = {cost, i, static_cast<int>(s)};
      }
    }
  }
  Fit fit;
  int lastFrom = -1, lastShape = -1;
  for (int k = 0; k < kMostFeet; ++k) {
    if (onlyFeet > 0 && k + 1 != onlyFeet) continue;
    // A line of one foot takes the shapes of a start or of an end.
    const unsigned place = k == 0 ? (kFirst | kLast) : kLast;
    for (int i = 0; i <= n; ++i) {
      if (cell(k, static_cast<std::size_t>(i)).cost == kNoFit) continue;
      for (std::size_t s = 0; s < shapes.size(); ++s) {
        if (!(shapes[s].places & place) || i + static_cast<int>(shapes[s].pattern.size()) != n) continue;
        const double cost = cell(k, static_cast<std::size_t>(i)).cost + shapeCost(shapes[s], i);
        if (cost < fit.cost) {
          fit.cost = cost;
          fit.feet = k + 1;
          lastFrom = i;
          lastShape = static_cast<int>(s);
        }
      }
    }
  }
  if (fit.feet == 0) return fit;
  fit.footStarts.assign(static_cast<std::size_t>(fit.feet), 0);
  fit.shapes.assign(static_cast<std::size_t>(fit.feet), nullptr);
  fit.footStarts.back() = lastFrom;
  fit.shapes.back() = &shapes[static_cast<std::size_t>(lastShape)];
  int at = lastFrom;
  for (int k = fit.feet - 1; k > 0; --k) {
    const Cell& back = cell(k, static_cast<std::size_t>(at));
    fit.footStarts[k - 1] = back.from;
    fit.shapes[k - 1] = &shapes[static_cast<std::size_t>(back.shape)];
    at = back.from;
  }
  return fit;
}

// Every way of saying the line, each word's readings in turn; past
// kMostReadings, the cheapest ways so far are kept, so that every word's
// shorter forms are tried whatever words come before it.
std::vector<LineReading> readingsOf(const std::vector<WordReading>& words) {
  std::vector<LineReading> readings(1);
  for (const WordReading& word : words) {
    std::vector<LineReading> next;
    for (const LineReading& reading : readings) {
      for (std::size_t v = 0; v < word.variants.size(); ++v) {
        const WordVariant& variant = word.variants[v];
        LineReading longer = reading;
        longer.cost += variant.cost;
        if (!variant.elision.empty()) longer.elisions.push_back(variant.elision);
        for (std::size_t k = 0; k < variant.syllables.size(); ++k) {
          const SyllableSound& sound = variant.syllables[k];
          // A bar before a word stands in the gap before it; inside a word,
          // between this syllable's vowel and the one before.
          const int boundary =
              k == 0 ? word.word.column - 1 : (variant.syllables[k - 1].column + sound.column + 1) / 2;
          longer.syllables.push_back({sound.weight, sound.column, boundary, word.guessed});
        }
        next.push_back(std::move(longer));
      }
    }
    if (next.size() > kMostReadings) {
      std::stable_sort(next.begin(), next.end(),
                       [](const LineReading& a, const LineReading& b) { return a.cost < b.cost; });
      next.resize(kMostReadings);
    }
    readings = std::move(next);
  }
  return readings;
}

// A syllable's mark in its place, its neighbours heard with it: a word
// between stress and none (not, be, this) is plainly stressed on a beat
// between two light syllables (to BE or NOT to BE), and plainly
// unstressed off the beat beside a stressed word; otherwise doubtful.
char markInLine(const std::vector<Syllable>& syllables, const std::vector<bool>& strongPlaces, std::size_t at) {
  const Weight weight = syllables[at].weight;
  const bool strong = strongPlaces[at];
  if (weight != Weight::Middle) return markFor(weight, strong);
  const auto light = [&](std::size_t k) {
    return syllables[k].weight == Weight::Light || syllables[k].weight == Weight::Unstressed;
  };
  const auto stressedOnBeat = [&](std::size_t k) {
    return strongPlaces[k] && (syllables[k].weight == Weight::Primary || syllables[k].weight == Weight::Heavy);
  };
  const bool before = at > 0, after = at + 1 < syllables.size();
  if (strong) return (!before || light(at - 1)) && (!after || light(at + 1)) ? '/' : '`';
  return (before && stressedOnBeat(at - 1)) || (after && stressedOnBeat(at + 1)) ? 'x' : '`';
}

LineScan scanOf(const LineReading& reading, Foot foot, const Fit& fit) {
  LineScan scan;
  scan.foot = foot;
  scan.feet = fit.feet;
  scan.cost = fit.cost + reading.cost + footPrior(foot);
  scan.footStarts = fit.footStarts;
  for (const Syllable& s : reading.syllables) scan.syllables.push_back({s.column, s.boundaryColumn, 'x', s.guessed});
  std::vector<bool> strongPlaces(reading.syllables.size(), false);
  for (int k = 0; k < fit.feet; ++k) {
    const FootShape& shape = *fit.shapes[static_cast<std::size_t>(k)];
    for (std::size_t p = 0; p < shape.pattern.size(); ++p)
      strongPlaces[static_cast<std::size_t>(fit.footStarts[k]) + p] = shape.pattern[p] == '/';
  }
  for (std::size_t at = 0; at < reading.syllables.size(); ++at)
    scan.syllables[at].mark = markInLine(reading.syllables, strongPlaces, at);
  for (int k = 0; k < fit.feet; ++k) {
    const FootShape& shape = *fit.shapes[static_cast<std::size_t>(k)];
    if (!shape.departure.empty() &&
        std::find(scan.departures.begin(), scan.departures.end(), shape.departure) == scan.departures.end())
      scan.departures.emplace_back(shape.departure);
  }
  for (const std::string& word : reading.elisions) scan.departures.push_back("elision (" + word + ")");
  return scan;
}

bool startsWithVowel(const std::string& folded) {
  const std::size_t first = folded.find_first_not_of('\'');
  return first != std::string::npos && std::string_view("aeiou").find(folded[first]) != std::string_view::npos;
}

bool isArticle(const std::string& folded) { return folded == "a" || folded == "an"; }

// A longer word ending in an unstressed -y, said without that syllable
// where the article after it takes the glide over (many a: man-ya). None
// where the word's usual reading does not end unstressed.
std::optional<WordVariant> runOnVariant(const WordReading& word) {
  const WordVariant& usual = word.variants.front();
  if (usual.syllables.size() < 2 || !usual.elision.empty() || word.word.folded.back() != 'y' ||
      usual.syllables.back().weight != Weight::Unstressed)
    return {};
  WordVariant runOn = usual;
  runOn.syllables.pop_back();
  runOn.cost += kArticleRunOn;
  runOn.elision = word.word.text;
  return runOn;
}

bool isLightMonosyllable(const WordReading& word) {
  const WordVariant& usual = word.variants.front();
  return usual.syllables.size() == 1 && usual.syllables[0].weight == Weight::Light;
}

// A small word ending in a vowel (we, ye, to) said as no syllable of its
// own before another small word that opens on a vowel (we are, ye are).
bool runsIntoNextSmallWord(const WordReading& word, const WordReading& next) {
  const std::string& folded = word.word.folded;
  return isLightMonosyllable(word) && isLightMonosyllable(next) &&
         std::string_view("eo").find(folded.back()) != std::string_view::npos;
}

std::vector<WordReading> wordReadingsOf(std::string_view line, const PronunciationData* data) {
  std::vector<WordReading> words;
  for (const LineWord& word : wordsOf(line)) words.push_back(readWord(word, data));
  // "the" before a vowel may run into it, as th' is written (the untrodden
  // ways: th'untrodden), and a closing -y into an article.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (!startsWithVowel(words[i + 1].word.folded)) continue;
    if (words[i].word.folded == "the") {
      WordVariant slurred;
      slurred.cost = kTheElision;
      slurred.elision = words[i].word.text;
      words[i].variants.push_back(slurred);
    } else if (isArticle(words[i + 1].word.folded)) {
      if (std::optional<WordVariant> runOn = runOnVariant(words[i])) words[i].variants.push_back(std::move(*runOn));
    }
    if (runsIntoNextSmallWord(words[i], words[i + 1])) {
      WordVariant slurred;
      slurred.cost = kLightRunOn;
      slurred.elision = words[i].word.text;
      words[i].variants.push_back(slurred);
    }
  }
  return words;
}

}  // namespace

std::string_view footAdjective(Foot foot) {
  static constexpr std::array<std::string_view, kFootKinds> kNames = {"iambic", "trochaic", "anapestic",
                                                                     "dactylic", "amphibrachic"};
  return kNames[static_cast<std::size_t>(foot)];
}

std::string metreName(Foot foot, int feet) {
  static constexpr std::array<std::string_view, kMostFeet> kLengths = {
      "monometer", "dimeter", "trimeter", "tetrameter", "pentameter", "hexameter", "heptameter", "octameter"};
  if (feet < 1 || feet > kMostFeet) return std::string(footAdjective(foot));
  return std::string(footAdjective(foot)) + " " + std::string(kLengths[static_cast<std::size_t>(feet - 1)]);
}

std::string LineScan::metreName() const { return foot ? metre::metreName(*foot, feet) : std::string(); }

LineFits fitLine(std::string_view line, const PronunciationData* data, int onlyFeet) {
  const std::vector<WordReading> words = wordReadingsOf(line, data);
  LineFits fits;
  for (LineScan& inFoot : fits.inFoot) inFoot.cost = kNoFit;
  bool anySyllable = false;
  const std::vector<LineReading> readings = readingsOf(words);
  // The cheapest reading and fit in each foot; their scans are made once
  // the search is over.
  struct Best {
    double cost = kNoFit;
    const LineReading* reading = nullptr;
    Fit fit;
  };
  std::array<Best, kFootKinds> best;
  for (const LineReading& reading : readings) {
    if (reading.syllables.empty()) continue;
    anySyllable = true;
    for (int f = 0; f < kFootKinds; ++f) {
      const Foot foot = static_cast<Foot>(f);
      Fit fit = fitFoot(reading.syllables, foot, onlyFeet);
      if (fit.feet == 0) continue;
      const double cost = fit.cost + reading.cost + footPrior(foot);
      Best& inFoot = best[static_cast<std::size_t>(f)];
      if (cost < inFoot.cost) inFoot = {cost, &reading, std::move(fit)};
    }
  }
  for (int f = 0; f < kFootKinds; ++f) {
    const Best& inFoot = best[static_cast<std::size_t>(f)];
    if (inFoot.reading) fits.inFoot[static_cast<std::size_t>(f)] = scanOf(*inFoot.reading, static_cast<Foot>(f), inFoot.fit);
  }
  // No syllables, or more than eight feet could hold: the usual reading
  // with no metre.
  if (anySyllable)
    for (const Syllable& s : readings.front().syllables)
      fits.unfitted.syllables.push_back(
          {s.column, s.boundaryColumn, s.weight == Weight::Primary || s.weight == Weight::Heavy ? '/' : 'x', s.guessed});
  fits.unfitted.cost = kNoFit;
  for (const WordReading& word : words)
    if (word.guessed) fits.unfitted.guessedWords.push_back(word.word.text);
  for (LineScan& inFoot : fits.inFoot) inFoot.guessedWords = fits.unfitted.guessedWords;
  return fits;
}

const LineScan& LineFits::best(std::optional<Foot> only) const {
  if (only) {
    const LineScan& inOnly = inFoot[static_cast<std::size_t>(*only)];
    return inOnly.foot ? inOnly : unfitted;
  }
  const LineScan* best = &unfitted;
  for (const LineScan& scan : inFoot)
    if (scan.foot && scan.cost < best->cost) best = &scan;
  return *best;
}

LineScan scanLine(std::string_view line, const PronunciationData* data, std::optional<Foot> only, int onlyFeet) {
  return fitLine(line, data, onlyFeet).best(only);
}

StanzaReading readStanza(const std::vector<std::string>& lines, const PronunciationData* data, LineScanCache& cache) {
  cache.trim();
  StanzaReading stanza;
  std::vector<const LineFits*> fits;
  fits.reserve(lines.size());
  stanza.lines.reserve(lines.size());
  for (const std::string& line : lines) {
    fits.push_back(&cache.fits(line, data, 0));
    stanza.lines.push_back(&fits.back()->best());
  }
  // The stanza's foot is the one most of its lines fit best; between feet
  // as many lines fit best, the one the lines fit best together: the sum
  // of each line's cost in it, a line that cannot be read in it counting
  // as its own best and a penalty (in a couplet of an inverted line and a
  // regular one, the rising foot of both).
  std::array<int, kFootKinds> votes{};
  for (const LineScan* line : stanza.lines)
    if (line->foot) ++votes[static_cast<std::size_t>(*line->foot)];
  const int mostVotes = *std::max_element(votes.begin(), votes.end());
  std::optional<Foot> foot;
  double bestTotal = kNoFit;
  for (int f = 0; f < kFootKinds && mostVotes > 0; ++f) {
    if (votes[static_cast<std::size_t>(f)] != mostVotes) continue;
    double total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LineScan& own = *stanza.lines[i];
      if (!own.foot) continue;
      const LineScan& inFoot = fits[i]->inFoot[static_cast<std::size_t>(f)];
      total += inFoot.foot ? std::min(inFoot.cost, own.cost + kStanzaMargin + kOutOfStanzaCost)
                           : own.cost + kStanzaMargin + kOutOfStanzaCost;
    }
    if (total < bestTotal) {
      bestTotal = total;
      foot = static_cast<Foot>(f);
    }
  }
  if (!foot) return stanza;
  stanza.foot = foot;
  // Each line is read in the stanza's foot unless its own best reading is
  // clearly better (an anapestic line among iambs stays anapestic).
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineScan*& line = stanza.lines[i];
    if (!line->foot || *line->foot == *foot) continue;
    const LineScan& inFoot = fits[i]->inFoot[static_cast<std::size_t>(*foot)];
    if (inFoot.foot && inFoot.cost <= line->cost + kStanzaMargin) line = &inFoot;
  }
  std::array<int, kMostFeet + 1> lengthVotes{};
  std::vector<int>& lengths = stanza.lengths;
  for (const LineScan* line : stanza.lines) {
    if (!line->foot || *line->foot != *foot) continue;
    ++lengthVotes[static_cast<std::size_t>(line->feet)];
    lengths.push_back(line->feet);
  }
  for (int feet : lengths)
    if (stanza.feet == 0 || lengthVotes[static_cast<std::size_t>(feet)] > lengthVotes[static_cast<std::size_t>(stanza.feet)])
      stanza.feet = feet;
  // Where most lines have one length, a line of the stanza's foot that
  // reads nearly as well at that length is taken at it (a pentameter read
  // as a tetrameter with a feminine ending among pentameters).
  if (2 * lengthVotes[static_cast<std::size_t>(stanza.feet)] > static_cast<int>(lengths.size())) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LineScan*& line = stanza.lines[i];
      if (!line->foot || *line->foot != *foot || line->feet == stanza.feet) continue;
      const LineScan& atLength = cache.fits(lines[i], data, stanza.feet).best(*foot);
      if (atLength.foot && atLength.cost <= line->cost + kLengthMargin) line = &atLength;
    }
  }
  return stanza;
}

StanzaScan scanStanza(const std::vector<std::string>& lines, const PronunciationData* data, LineScanCache* cache) {
  std::optional<LineScanCache> own;
  if (!cache) cache = &own.emplace();
  const StanzaReading reading = readStanza(lines, data, *cache);
  StanzaScan stanza;
  stanza.lines.reserve(reading.lines.size());
  for (const LineScan* line : reading.lines) stanza.lines.push_back(*line);
  stanza.foot = reading.foot;
  stanza.feet = reading.feet;
  if (!reading.foot) return stanza;
  const Foot foot = *reading.foot;
  const std::vector<int>& lengths = reading.lengths;
  stanza.metreName = metreName(foot, stanza.feet);
  // Lines of four and three iambic feet by turns: the ballad stanza.
  if (foot == Foot::Iamb && lengths.size() >= 4 && lengths.size() % 2 == 0) {
    bool ballad = true;
    for (std::size_t k = 0; k < lengths.size(); ++k) ballad = ballad && lengths[k] == (k % 2 == 0 ? 4 : 3);
    if (ballad) stanza.metreName = "ballad metre";
  }
  return stanza;
}

}  // namespace lyra::metre
