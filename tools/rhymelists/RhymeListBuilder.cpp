// Writing the rhyme-list files: every listable word under each of its
// rhymes, the rhymes gathered by file and letter group, and the lines each
// file keeps written out under their group headers.
#include "RhymeListBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BuilderParts.h"

namespace lyra::rhymelists {

std::map<std::string, std::vector<std::string>> buildRhymeLists(const Pronunciations& dictionary,
                                                                 const WordSources& sources,
                                                                 const ListLimits& limits) {
  // A rhyme (type and class) with its words and every file its words go
  // to: a rhyme whose words spell the vowel two ways (father, bother) is
  // listed in both files, with all its words.
  struct Rhyme {
    std::string letters;
    std::set<std::string> sounds;
    std::set<RankedWord> words;
  };
  std::map<std::pair<int, std::string>, Rhyme> rhymes;
  for (const auto& [word, rank] : sources.ranks) {
    if (!isListableWord(word, sources)) continue;
    std::vector<Reading> readings = readingsOf(word, dictionary, sources.ranks);
    if (readings.empty()) continue;
    bool derived = isDerivedForm(word, dictionary, sources.ranks);
    auto listed = sources.levels.find(word);
    int level = listed == sources.levels.end() ? kUnlistedLevel : listed->second;
    const long count = countOf(word, sources);
    const metre::WordOfReading how = wordOfReadings(word, dictionary);
    std::set<std::pair<int, std::string>> rhymesOfWord;
    for (const Reading& reading : readings) {
      for (const RhymeEntry& entry :
           analysePronunciation(word, reading.phones, reading.alternate ? metre::laterReading(how) : how)) {
        // Readings that differ only before the rhyme, or only in a weak
        // vowel, give the same rhyme; the word goes in once, as the first.
        std::pair<int, std::string> typeAndKey{entry.rhymeType, entry.rhymeKey};
        if (!rhymesOfWord.insert(typeAndKey).second) continue;
        Rhyme& rhyme = rhymes[typeAndKey];
        rhyme.letters = entry.groupLetters;
        rhyme.sounds.insert(entry.sounds.begin(), entry.sounds.end());
        int family = familySize(word, reading.phones, dictionary, sources.ranks);
        rhyme.words.insert({word, level, reading.alternate, rank, derived, family, count});
      }
    }
  }

  // file -> group letters -> rhyme key -> words
  std::map<std::string, std::map<std::string, std::map<std::string, const std::set<RankedWord>*>>> files;
  for (const std::string& code : vowelSoundCodes())
    for (int type = 1; type <= 3; ++type) files[code + "." + std::to_string(type)];
  for (const auto& [typeAndKey, rhyme] : rhymes)
    for (const std::string& sound : rhyme.sounds)
      files[sound + "." + std::to_string(typeAndKey.first)][rhyme.letters][typeAndKey.second] = &rhyme.words;

  std::map<std::string, std::vector<std::string>> result;
  for (const auto& [fileName, rhymesByLetters] : files) {
    // letters of the group -> its rhymes, once the rarest letter groups
    // have joined a shorter one
    std::map<std::string, std::map<std::string, const std::set<RankedWord>*>> groupsByLetters;
    std::map<std::string, std::string> lettersOfRhyme;
    for (const auto& [letters, members] : joinLetterGroups(rhymesByLetters, limits)) {
      for (const std::string& member : members) {
        for (const auto& [key, words] : rhymesByLetters.at(member)) {
          groupsByLetters[letters][key] = words;
          lettersOfRhyme[key] = member;
        }
      }
    }

    std::vector<Group> groups;
    for (const auto& [letters, groupRhymes] : groupsByLetters) {
      // A rhyme is worth what its words are worth; the worthiest comes
      // first.
      struct Ordered {
        long value;
        const std::set<RankedWord>* words;
        std::string letters;
      };
      std::vector<Ordered> ordered;
      for (const auto& [key, words] : groupRhymes) ordered.push_back({valueOf(*words), words, lettersOfRhyme[key]});
      std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.value != b.value) return a.value > b.value;
        return *a.words->begin() < *b.words->begin();
      });
      // A word heard in two rhymes of the group stands in one only. It
      // goes to a rhyme that has no other partner for its own words, and
      // otherwise to the worthiest (cost in the rhyme of accost, which
      // would be left alone, rather than with lost and tossed).
      std::map<std::string, int> rhymesHeardIn;
      for (const Ordered& rhyme : ordered)
        for (const auto& w : *rhyme.words) ++rhymesHeardIn[lowerCase(w.word)];
      std::vector<std::vector<RankedWord>> claimed(ordered.size());
      std::set<std::string> inGroup;
      auto claim = [&](size_t r) {
        for (const auto& w : *ordered[r].words)
          if (inGroup.insert(lowerCase(w.word)).second) claimed[r].push_back(w);
      };
      for (size_t r = 0; r < ordered.size(); ++r) {
        const auto& words = *ordered[r].words;
        long own = std::count_if(words.begin(), words.end(),
                                 [&](const RankedWord& w) { return rhymesHeardIn[lowerCase(w.word)] == 1; });
        if (own < 2) claim(r);
      }
      for (size_t r = 0; r < ordered.size(); ++r) claim(r);

      Group group{letters, {}, 0};
      for (size_t r = 0; r < ordered.size(); ++r) {
        // Laid out for the choosing by what each word is worth to the
        // lists (the commonest list's words first); the kept words are
        // laid out again commonest first once the choice is made.
        std::sort(claimed[r].begin(), claimed[r].end(), [](const RankedWord& a, const RankedWord& b) {
          if (a.coverageValue() != b.coverageValue()) return a.coverageValue() > b.coverageValue();
          return a < b;
        });
        ClassLines rhyme;
        rhyme.letters = ordered[r].letters;
        rhyme.lines = layOutClass(claimed[r], limits.maxLineWidth);
        if (rhyme.lines.empty()) continue;  // a word that rhymes with nothing else
        for (const auto& line : rhyme.lines) rhyme.value += line.value;
        group.classes.push_back(std::move(rhyme));
      }
      if (!group.classes.empty()) groups.push_back(std::move(group));
    }

    chooseLines(groups, limits);
    for (Group& group : groups)
      for (ClassLines& rhyme : group.classes) orderKeptLines(rhyme, limits);
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Group& g) { return g.keptLines == 0; }),
                 groups.end());

    // Shorter letter groups come first: the finder takes the first line
    // that holds what the writer typed followed by two blanks, so "L" must
    // stand before "BL", and the open vowel (no letters) is found by an
    // empty answer.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      if (a.letters.size() != b.letters.size()) return a.letters.size() < b.letters.size();
      return a.letters < b.letters;
    });

    std::vector<std::string>& out = result[fileName];
    for (const auto& group : groups) {
      std::string header = "-" + group.letters + "  ";
      std::string example = headerExample(group);
      if (static_cast<int>(header.size() + 6 + example.size()) <= limits.maxLineWidth)
        header += "as in " + example;
      out.push_back(header);
      for (const auto& rhyme : group.classes)
        for (int l = 0; l < rhyme.kept; ++l) out.push_back(rhyme.lines[l].text);
    }
  }
  return result;
}

}  // namespace lyra::rhymelists
