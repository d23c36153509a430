// How often the scansion and F7 get real verse and real words right,
// measured over the verse corpus (tests/corpus/verse.txt) and the shipped
// rhyme lists. The figures are printed, so that a change of the rules can
// be judged by them, and held to what a writer can rely on.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "metre/LineScansion.h"
#include "metre/PronunciationData.h"
#include "metre/PronunciationFormat.h"
#include "platform/files/MappedFile.h"
#include "rhyme/RhymeList.h"
#include "rhyme/VowelSounds.h"

namespace lyra::metre {
namespace {

const std::string kDataDir = std::string(LYRAFORM_SOURCE_DIR) + "/data/";

struct CorpusLine {
  std::string poem;  // poet | poem | year
  std::string metre;
  int syllables = 0;
  std::string licences;  // as the corpus names them, for the misses printed
  std::string text;      // Latin-1
};

// The two parts of the corpus: the lines the weights were chosen on, and
// the lines kept apart to measure the scansion on verse it was not tuned
// on.
enum class Part { Tuning, HeldOut };

struct CorpusStanza {
  Part part = Part::Tuning;
  std::vector<CorpusLine> lines;
};

// The corpus is UTF-8; the scansion reads single-byte Latin-1.
std::string latin1Of(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      out += ' ';
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

Foot footNamed(const std::string& name) {
  for (int f = 0; f < kFootKinds; ++f)
    if (footAdjective(static_cast<Foot>(f)) == name) return static_cast<Foot>(f);
  ADD_FAILURE() << "no foot " << name;
  return Foot::Iamb;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "poet | poem | year | part": the poem's name and its part.
std::pair<std::string, Part> poemHeader(const std::string& header) {
  const std::size_t bar = header.rfind(" | ");
  const std::string part = trimmed(header.substr(bar + 3));
  if (part != "tuning" && part != "held-out") ADD_FAILURE() << "no part named in: " << header;
  return {header.substr(0, bar), part == "held-out" ? Part::HeldOut : Part::Tuning};
}

// The corpus as stanzas.
std::vector<CorpusStanza> readCorpus() {
  std::ifstream in(std::string(LYRAFORM_SOURCE_DIR) + "/tests/corpus/verse.txt");
  std::vector<CorpusStanza> stanzas(1);
  std::string poem, line;
  Part part = Part::Tuning;
  const auto endStanza = [&] {
    if (!stanzas.back().lines.empty()) stanzas.emplace_back();
    stanzas.back().part = part;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty() || line[0] == '@') {
      if (!line.empty()) std::tie(poem, part) = poemHeader(line.substr(2));
      endStanza();
      continue;
    }
    const std::size_t bar = line.find(" | ");
    std::istringstream fields(line.substr(0, bar));
    std::string foot;
    int feet = 0;
    CorpusLine entry;
    fields >> foot >> feet >> entry.syllables;
    std::getline(fields, entry.licences);
    entry.licences = trimmed(entry.licences);
    entry.poem = poem;
    entry.metre = metreName(footNamed(foot), feet);
    entry.text = latin1Of(line.substr(bar + 3));
    stanzas.back().lines.push_back(entry);
  }
  if (stanzas.back().lines.empty()) stanzas.pop_back();
  return stanzas;
}

struct SharedData {
  MappedFile file{kDataDir + format::kFileName};
  PronunciationData data{file.bytes()};
};

const PronunciationData& shippedData() {
  static const SharedData shared;
  return shared.data;
}

struct PartFigures {
  int lines = 0, syllablesRight = 0, metreRight = 0;
  std::set<std::string> poems, poets;
  std::ostringstream misses;
  double syllableShare() const { return 100.0 * syllablesRight / lines; }
  double metreShare() const { return 100.0 * metreRight / lines; }
};

void scoreStanza(const CorpusStanza& stanza, PartFigures& figures) {
  std::vector<std::string> texts;
  for (const CorpusLine& line : stanza.lines) texts.push_back(line.text);
  const StanzaScan scan = scanStanza(texts, &shippedData());
  for (std::size_t i = 0; i < stanza.lines.size(); ++i) {
    const CorpusLine& want = stanza.lines[i];
    const LineScan& got = scan.lines[i];
    ++figures.lines;
    figures.poems.insert(want.poem);
    figures.poets.insert(want.poem.substr(0, want.poem.find(" | ")));
    const bool syllablesOk = got.syllableCount() == want.syllables;
    const bool metreOk = got.metreName() == want.metre;
    figures.syllablesRight += syllablesOk;
    figures.metreRight += metreOk;
    if (!syllablesOk || !metreOk)
      figures.misses << "  " << want.text << "\n    found " << got.syllableCount() << " " << got.metreName()
                     << ", given " << want.syllables << " " << want.metre
                     << (want.licences.empty() ? "" : " (" + want.licences + ")") << " [" << want.poem << "]\n";
  }
}

// Both parts are scanned and printed, every line read otherwise with them;
// the held-out part is what a writer's own verse can expect.
TEST(ScansionAccuracy, VerseCorpusSyllablesAndMetre) {
  PartFigures tuning, heldOut;
  for (const CorpusStanza& stanza : readCorpus()) scoreStanza(stanza, stanza.part == Part::HeldOut ? heldOut : tuning);
  for (const auto& [name, figures] : {std::pair<const char*, PartFigures*>{"tuning", &tuning},
                                      std::pair<const char*, PartFigures*>{"held-out", &heldOut}})
    std::cout << "Scansion of the " << name << " part, " << figures->lines << " lines of " << figures->poems.size()
              << " poems: syllables exact " << figures->syllableShare() << " %, metre and feet right "
              << figures->metreShare() << " %\nLines it reads otherwise:\n"
              << figures->misses.str();
  std::set<std::string> poets = tuning.poets;
  poets.insert(heldOut.poets.begin(), heldOut.poets.end());
  EXPECT_GE(tuning.lines + heldOut.lines, 800);
  EXPECT_GE(poets.size(), 60u);
  for (const std::string& poem : heldOut.poems) EXPECT_EQ(tuning.poems.count(poem), 0u) << poem << " stands in both parts";
  EXPECT_GE(tuning.syllableShare(), 97.5);
  EXPECT_GE(tuning.metreShare(), 98.5);
  EXPECT_GE(heldOut.syllableShare(), 97.0);
  EXPECT_GE(heldOut.metreShare(), 94.5);
}

std::vector<std::string> listLines(const std::string& name) {
  std::ifstream in(kDataDir + name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string lowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether a found line holds the word, in either case: F7 on "Craig" or
// "nice" finds the lower-case word, and the writer sees it either way.
bool holdsWord(const std::vector<std::string>& lines, const std::string& word) {
  for (std::size_t i = 1; i < lines.size(); ++i)
    if ((" " + lowerCased(lines[i]) + " ").find(" " + lowerCased(word) + " ") != std::string::npos) return true;
  return false;
}

// The common words of the lists are the first line of each group (the
// lists order each rhyme's words by how common they are): F7 on any of them
// must open a group that holds it, as the finder finds the group.
TEST(ScansionAccuracy, RhymesOfTheWordOpenTheGroupThatHoldsIt) {
  int words = 0, found = 0;
  std::ostringstream misses;
  std::map<std::string, RhymeList> lists;
  const auto opened = [&](const std::string& name) -> const RhymeList& {
    auto it = lists.find(name);
    if (it == lists.end()) it = lists.emplace(name, readRhymeList(listLines(name))).first;
    return it->second;
  };
  for (const VowelSound& sound : kVowelSounds) {
    for (int type = 1; type <= 3; ++type) {
      const std::vector<std::string> lines = listLines(std::string(sound.code) + "." + std::to_string(type));
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!isGroupHeader(lines[i])) continue;
        std::istringstream firstLine(lines[i + 1]);
        std::string word;
        while (firstLine >> word) {
          ++words;
          const auto sounds = shippedData().find(lowerCased(word));
          if (!sounds || !sounds->rhyme) {
            misses << "  " << word << ": no rhyme\n";
            continue;
          }
          const WordRhyme& rhyme = *sounds->rhyme;
          if (holdsWord(findGroup(opened(rhyme.sound + "." + rhyme.rhymeType), searchPattern(rhyme.letters)), word))
            ++found;
          else
            misses << "  " << word << ": " << rhyme.sound << "." << rhyme.rhymeType << " -" << rhyme.letters << "\n";
        }
      }
    }
  }
  const double share = 100.0 * found / words;
  std::cout << "F7 on " << words << " common words of the lists: the group holds the word for " << share
            << " %\n" << misses.str();
  EXPECT_GE(share, 98.0);
}

}  // namespace
}  // namespace lyra::metre
