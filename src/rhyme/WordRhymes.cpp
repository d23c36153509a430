/*
 * Builds the rhyme page for one reading of a word: it derives the reading's rhyme classes, lists
 * the members under those classes' keys as perfect rhymes, then scans the data's keys for near
 * rhymes of the first class. Both halves consult one set of words already listed, so the perfect
 * rhymes have to be gathered first; a word shown among them is then refused as a near rhyme. A
 * word without readings gives an empty page whose reading count is 0.
 */
#include "rhyme/WordRhymes.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "metre/ReadableSounds.h"
#include "metre/RhymeKey.h"

namespace lyra {

namespace {

std::string shownForm(const metre::RhymeMember& member) {
  std::string word(member.word);
  if (member.name && !word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

std::string typeName(int rhymeType) {
  static const char* const kNames[] = {"Single", "Double", "Triple"};
  if (rhymeType >= 1 && rhymeType <= 3) return std::string(kNames[rhymeType - 1]) + " rhymes";
  return "Rhymes of " + std::to_string(rhymeType) + " syllables";
}

std::string syllablesName(unsigned syllables) {
  return std::to_string(syllables) + (syllables == 1 ? " syllable" : " syllables");
}

// The keys that nearly rhyme with `key`, closest first. Only keys with the
// same first sound (assonance) or the same sounds after it (consonance)
// can, so the rest are passed over without a closer look.
std::vector<std::pair<metre::NearRhyme, std::size_t>> nearKeysOf(const metre::PronunciationData& data,
                                                                 std::string_view key) {
  // A key without a blank is a single sound: find gives npos, the substr takes the whole key as
  // the vowel, and the tail is empty. Otherwise the tail keeps its leading blank.
  const std::size_t blank = key.find(' ');
  const std::string_view vowel = key.substr(0, blank);
  const std::string_view tail = blank == std::string_view::npos ? std::string_view() : key.substr(blank);
  std::vector<std::pair<metre::NearRhyme, std::size_t>> near;
  for (std::size_t k = 0; k < data.keyCount(); ++k) {
    const std::string_view other = data.keyAt(k);
    const std::size_t otherBlank = other.find(' ');
    const bool sameVowel = other.substr(0, otherBlank) == vowel;
    // Two single-sound keys both have no tail; that is no shared ending, so an empty tail never
    // matches.
    const bool sameTail = !tail.empty() && otherBlank != std::string_view::npos && other.substr(otherBlank) == tail;
    if (!sameVowel && !sameTail) continue;
    const metre::NearRhyme rhyme = metre::nearRhymeOf(key, other);
    if (rhyme.kind == metre::RhymeKind::Assonance || rhyme.kind == metre::RhymeKind::Consonance)
      near.emplace_back(rhyme, k);
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first.closeness > b.first.closeness; });
  return near;
}

}  // namespace

WordRhymes rhymesOfWord(const metre::PronunciationData& data, std::string_view word, int reading, bool rudeWords) {
  WordRhymes page;
  const std::optional<metre::WordReadings> readings = data.readings(word);
  if (!readings || readings->phones.empty()) return page;
  page.readingCount = static_cast<int>(readings->phones.size());
  // The second modulo brings negative readings into range too: with 3 readings, -1 gives (-1 + 3)
  // % 3 = 2, and 4 gives 1.
  const std::size_t shown = static_cast<std::size_t>((reading % page.readingCount + page.readingCount) % page.readingCount);
  const std::vector<std::string>& phones = readings->phones[shown];
  const metre::WordOfReading how = shown == 0 ? readings->word : metre::laterReading(readings->word);
  page.sounds = metre::readableSounds(phones);
  page.stress = metre::stressDescription(phones);

  // Holds the word itself from the start, then the perfect rhymes as they are shown, so a word
  // found in several classes stays under the first of them.
  std::set<std::string_view> listed = {word};
  const auto offered = [&](const metre::RhymeMember& m) { return (rudeWords || !m.rude) && !listed.count(m.word); };
  const std::vector<metre::RhymeClass> classes = metre::rhymeClassesOf(phones, how);
  for (const metre::RhymeClass& rhyme : classes) {
    // Reset for each class, so two classes do not share a section even when their syllable counts
    // agree.
    RhymeSection* section = nullptr;
    unsigned sectionSyllables = 0;
    for (const metre::RhymeMember& m : data.membersOf(data.findKey(rhyme.key))) {
      if (!offered(m)) continue;
      listed.insert(m.word);
      if (!section || m.syllables != sectionSyllables) {
        sectionSyllables = m.syllables;
        page.sections.push_back({typeName(rhyme.rhymeType) + ", " + syllablesName(m.syllables), {}});
        // Adding a section may move the vector's contents, so the pointer is taken afresh after
        // each push.
        section = &page.sections.back();
      }
      section->words.push_back({shownForm(m), ""});
    }
  }
  page.perfect = !page.sections.empty();
  // Without a class there is no main key to compare with; the page still carries the reading's
  // sounds and stress.
  if (classes.empty()) return page;

  // Near rhymes of the word's main rhyme: closest first, and of equal
  // closeness the commonest first.
  struct Near {
    int closeness;
    unsigned rank;
    std::string word;
    const char* label;
  };
  std::vector<Near> near;
  for (const auto& [rhyme, key] : nearKeysOf(data, classes.front().key)) {
    const char* label = rhyme.kind == metre::RhymeKind::Assonance ? "as" : "co";
    for (const metre::RhymeMember& m : data.membersOf(key))
      if (offered(m)) near.push_back({rhyme.closeness, m.rank, shownForm(m), label});
  }
  // Closeness is compared with its sides swapped, so the higher comes first, while rank and
  // spelling ascend: closeness 5 with rank 900 stands before closeness 4 with rank 2.
  std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
    return std::tie(b.closeness, a.rank, a.word) < std::tie(a.closeness, b.rank, b.word);
  });
  RhymeSection section{"Near rhymes, closest first   as: same vowel   co: same end consonants", {}};
  std::set<std::string> seen;
  for (const Near& n : near) {
    if (section.words.size() == kMostNearRhymes) break;
    // A word can come in from several keys; after the sort its first entry is the closest, so that
    // label is kept and repeats do not use up the limit.
    if (seen.insert(n.word).second) section.words.push_back({n.word, n.label});
  }
  if (!section.words.empty()) page.sections.push_back(std::move(section));
  return page;
}

}  // namespace lyra
