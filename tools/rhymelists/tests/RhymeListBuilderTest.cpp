#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RhymeListBuilder.h"

namespace lyra::rhymelists {
namespace {

// A few entries in the form the npm package ships.
const char* kFixtureDictionary = R"js({
  "bad": "B AE1 D",
  "band": "B AE1 N D",
  "beautiful": "B Y UW1 T AH0 F AH0 L",
  "bed": "B EH1 D",
  "bother": "B AA1 DH ER0",
  "cable": "K EY1 B AH0 L",
  "calm": "K AA1 M",
  "calm(2)": "K AA1 L M",
  "decide": "D IH0 S AY1 D",
  "dove": "D AH1 V",
  "dutiful": "D UW1 T AH0 F AH0 L",
  "father": "F AA1 DH ER0",
  "father's": "F AA1 DH ER0 Z",
  "glove": "G L AH1 V",
  "groove": "G R UW1 V",
  "hand": "HH AE1 N D",
  "job": "JH AA1 B",
  "love": "L AH1 V",
  "military": "M IH1 L AH0 T EH2 R IY0",
  "move": "M UW1 V",
  "need": "N IY1 D",
  "palm": "P AA1 M",
  "prove": "P R UW1 V",
  "read": "R IY1 D",
  "read(2)": "R EH1 D",
  "ride": "R AY1 D",
  "rob": "R AA1 B",
  "sad": "S AE1 D",
  "slenderly": "S L EH1 N D ER0 L IY0",
  "stable": "S T EY1 B AH0 L",
  "table": "T EY1 B AH0 L",
  "tenderly": "T EH1 N D ER0 L IY0",
  "the": "DH AH0",
  "unique": "Y UW0 N IY1 K",
};
)js";

const char* kFixtureWords =
    "bad\nband\nbeautiful\nbed\nbother\ncable\ncalm\ndecide\ndove\ndutiful\nfather\n"
    "father's\nglove\ngroove\nhand\njob\nlove\nmilitary\nmove\nneed\npalm\nprove\nread\n"
    "ride\nrob\nsad\nslenderly\nstable\ntable\ntenderly\nthe\nunique\nParis\n";

std::map<std::string, std::vector<std::string>> buildFixture() {
  CommonnessRanks ranks;
  addWordList(ranks, kFixtureWords, 0);
  return buildRhymeLists(parseDictionary(kFixtureDictionary), ranks, {});
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  std::sort(words.begin(), words.end());
  return words;
}

// The word line of `file` that holds `word`, sorted; empty when none does.
std::vector<std::string> lineWith(const std::vector<std::string>& file, const std::string& word) {
  for (const auto& line : file) {
    if (line.empty() || line[0] == '-') continue;
    auto words = wordsOf(line);
    if (std::find(words.begin(), words.end(), word) != words.end()) return words;
  }
  return {};
}

using Words = std::vector<std::string>;

TEST(AnalysePronunciation, RhymeRunsFromTheLastPrimaryStress) {
  struct Case {
    const char* word;
    std::vector<std::string> phones;
    int type;
    const char* key;
    const char* letters;
    std::set<std::string> sounds;
  };
  const Case cases[] = {
      {"love", {"L", "AH1", "V"}, 1, "AH V", "V", {"UP"}},
      {"move", {"M", "UW1", "V"}, 1, "UW V", "V", {"OO"}},
      {"table", {"T", "EY1", "B", "AH0", "L"}, 2, "EY B AH L", "BL", {"A"}},
      {"stable", {"S", "T", "EY1", "B", "AH0", "L"}, 2, "EY B AH L", "BL", {"A"}},
      {"decide", {"D", "IH0", "S", "AY1", "D"}, 1, "AY D", "D", {"I"}},
      {"day", {"D", "EY1"}, 1, "EY", "", {"A"}},
      {"think", {"TH", "IH1", "NG", "K"}, 1, "IH NG K", "NK", {"IT"}},
      {"hand", {"HH", "AE1", "N", "D"}, 1, "AE N D", "ND", {"AT"}},
      {"best", {"B", "EH1", "S", "T"}, 1, "EH S T", "ST", {"EH"}},
      {"neighbor", {"N", "EY1", "B", "ER0"}, 2, "EY B ER", "BR", {"A"}},
      {"beautiful", {"B", "Y", "UW1", "T", "AH0", "F", "AH0", "L"}, 3, "UW T AH F AH L", "TFL", {"OO"}},
      {"tenderly", {"T", "EH1", "N", "D", "ER0", "L", "IY0"}, 3, "EH N D ER L IY", "NDRL", {"EH"}},
      // Secondary stress after the primary one is part of the rhyme.
      {"payday", {"P", "EY1", "D", "EY2"}, 2, "EY D EY", "D", {"A"}},
      // AA goes by its spelling.
      {"father", {"F", "AA1", "DH", "ER0"}, 2, "AA DH ER", "THR", {"AH"}},
      {"bother", {"B", "AA1", "DH", "ER0"}, 2, "AA DH ER", "THR", {"OB"}},
      {"tomato", {"T", "AH0", "M", "AA1", "T", "OW2"}, 2, "AA T OW", "T", {"AH"}},
      // The vowels before r that a writer hears otherwise.
      {"near", {"N", "IH1", "R"}, 1, "IY R", "R", {"E"}},
      {"here", {"HH", "IY1", "R"}, 1, "IY R", "R", {"E"}},
      {"weary", {"W", "IH1", "R", "IY0"}, 2, "IY R IY", "R", {"E"}},
      {"mirror", {"M", "IH1", "R", "ER0"}, 2, "IY R ER", "R", {"IT"}},
      {"more", {"M", "AO1", "R"}, 1, "AO R", "R", {"O"}},
      {"law", {"L", "AO1"}, 1, "AO", "", {"OB"}},
      {"poor", {"P", "UW1", "R"}, 1, "UH R", "R", {"U", "OO"}},
      {"tour", {"T", "UH1", "R"}, 1, "UH R", "R", {"U", "OO"}},
      {"care", {"K", "EH1", "R"}, 1, "EH R", "R", {"A", "EH"}},
      {"there", {"DH", "EH1", "R"}, 1, "EH R", "R", {"EH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto entry = analysePronunciation(c.word, c.phones);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->rhymeType, c.type);
    EXPECT_EQ(entry->rhymeKey, c.key);
    EXPECT_EQ(entry->groupLetters, c.letters);
    EXPECT_EQ(entry->sounds, c.sounds);
  }
}

TEST(AnalysePronunciation, WordsOutsideTheThreeTypesAreLeftOut) {
  EXPECT_FALSE(analysePronunciation("the", {"DH", "AH0"}));  // no primary stress
  EXPECT_FALSE(analysePronunciation("military", {"M", "IH1", "L", "AH0", "T", "EH2", "R", "IY0"}));
  // More consonant letters than a group label can show.
  EXPECT_FALSE(analysePronunciation("lengths", {"L", "EH1", "NG", "K", "TH", "S"}));
}

TEST(BuildRhymeLists, GroupsWordsThatSoundAlikeNotThatAreSpelledAlike) {
  auto files = buildFixture();
  ASSERT_EQ(files.size(), 45u);
  EXPECT_EQ(lineWith(files["UP.1"], "love"), (Words{"dove", "glove", "love"}));
  EXPECT_EQ(lineWith(files["OO.1"], "move"), (Words{"groove", "move", "prove"}));
  EXPECT_TRUE(lineWith(files["UP.1"], "move").empty());
  EXPECT_EQ(lineWith(files["A.2"], "table"), (Words{"cable", "stable", "table"}));
  EXPECT_EQ(lineWith(files["I.1"], "decide"), (Words{"decide", "ride"}));
  // Stressed on the first of three syllables: triple rhymes.
  EXPECT_EQ(lineWith(files["OO.3"], "beautiful"), (Words{"beautiful", "dutiful"}));
  EXPECT_EQ(lineWith(files["EH.3"], "tenderly"), (Words{"slenderly", "tenderly"}));
  EXPECT_TRUE(lineWith(files["OO.1"], "beautiful").empty());
  // A word with two pronunciations is listed under each.
  EXPECT_EQ(lineWith(files["E.1"], "read"), (Words{"need", "read"}));
  EXPECT_EQ(lineWith(files["EH.1"], "read"), (Words{"bed", "read"}));
  // A word that rhymes with nothing, one without primary stress, one
  // stressed too far back, a proper name and a possessive: nowhere.
  for (const auto& [name, lines] : files)
    for (const char* word : {"unique", "the", "military", "paris", "Paris", "father's"})
      EXPECT_TRUE(lineWith(lines, word).empty()) << word << " in " << name;
}

TEST(BuildRhymeLists, AaGoesByItsSpellingAndARhymeSpelledBothWaysIsInBothFiles) {
  auto files = buildFixture();
  EXPECT_EQ(lineWith(files["AH.2"], "father"), (Words{"bother", "father"}));
  EXPECT_EQ(lineWith(files["OB.2"], "bother"), (Words{"bother", "father"}));
  EXPECT_EQ(lineWith(files["AH.1"], "calm"), (Words{"calm", "palm"}));
  EXPECT_TRUE(lineWith(files["OB.1"], "calm").empty());
  EXPECT_EQ(lineWith(files["OB.1"], "job"), (Words{"job", "rob"}));
  EXPECT_TRUE(lineWith(files["AH.1"], "job").empty());
}

TEST(BuildRhymeLists, HeadersNameTheGroupLettersShorterFirst) {
  auto files = buildFixture();
  const auto& at1 = files["AT.1"];
  ASSERT_EQ(at1.size(), 4u);
  EXPECT_EQ(at1[0], "-D  as in bad");
  EXPECT_EQ(wordsOf(at1[1]), (Words{"bad", "sad"}));
  EXPECT_EQ(at1[2], "-ND  as in band");  // after -D, so typing d finds -D
  EXPECT_EQ(wordsOf(at1[3]), (Words{"band", "hand"}));
  EXPECT_EQ(files["A.2"].front(), "-BL  as in cable");
}

TEST(BuildRhymeLists, CommonerWordsComeFirstAndStayWhenTheLimitsBind) {
  // Three groups of the same sound: -T (rare words), -D (common words) and
  // -N (a common word and rarer ones).
  const char* dictionary = R"js(
  "bat": "B AE1 T", "cat": "K AE1 T", "gnat": "N AE1 T",
  "bad": "B AE1 D", "cad": "K AE1 D", "dad": "D AE1 D", "fad": "F AE1 D", "had": "HH AE1 D",
  "ban": "B AE1 N", "can": "K AE1 N", "fan": "F AE1 N", "man": "M AE1 N", "plan": "P L AE1 N",
)js";
  // One entry a line, as the package has them.
  std::string text = dictionary;
  std::replace(text.begin(), text.end(), ',', '\n');
  CommonnessRanks ranks;
  addWordList(ranks, "had\ndad\nman\n", 0);
  addWordList(ranks, "bad\ncad\nfad\ncan\nfan\n", 1);
  addWordList(ranks, "bat\ncat\ngnat\nban\nplan\nman\n", 2);  // man keeps rank 0
  ListLimits limits;
  limits.maxHeaders = 2;
  limits.maxLines = 5;
  limits.maxGroupLines = 2;
  limits.maxLineWidth = 13;
  auto files = buildRhymeLists(parseDictionary(text), ranks, {}, limits);
  EXPECT_EQ(files["AT.1"], (Words{"-D  as in dad", "dad had bad", "cad fad", "-N  as in man",
                                  "man can fan"}));
}

TEST(BuildRhymeLists, GradedLevelsOrderWordsAndGroupsWithinOneBand) {
  const char* dictionary = R"js(
  "gained": "G EY1 N D", "rained": "R EY1 N D", "pained": "P EY1 N D",
  "ingrained": "IH0 N G R EY1 N D", "craned": "K R EY1 N D",
  "base": "B EY1 S", "case": "K EY1 S", "bait": "B EY1 T", "wait": "W EY1 T",
  "peace": "P IY1 S", "piece": "P IY1 S", "ice": "AY1 S",
  "nice": "N AY1 S", "nice(2)": "N IY1 S",
)js";
  std::string text = dictionary;
  std::replace(text.begin(), text.end(), ',', '\n');
  CommonnessRanks ranks;  // one band: only the levels tell the words apart
  addWordList(ranks, "gained\nrained\npained\ningrained\ncraned\nbase\ncase\nbait\nwait\n"
                     "peace\npiece\nice\nnice\n", 0);
  CommonnessLevels levels;
  addLevelList(levels, "gained\nbase\ncase\npeace\nice\nnice\n", 10);
  addLevelList(levels, "rained\npiece\ningrained\n", 20);
  addLevelList(levels, "pained\n", 35);
  addLevelList(levels, "ingrained\n", 95);  // keeps the lower level, 20
  ListLimits limits;
  limits.maxHeaders = 2;
  auto files = buildRhymeLists(parseDictionary(text), ranks, levels, limits);
  // Level first, length after it (ingrained before pained); a word of no
  // level (craned) comes last.
  // The -T group has no level words and is the one that goes.
  EXPECT_EQ(files["A.1"], (Words{"-S  as in base", "base case", "-ND  as in gained",
                                 "gained rained ingrained pained craned"}));
  // Within a level, a word heard here only by its later pronunciation comes
  // after the others and does not stand in the header.
  EXPECT_EQ(files["E.1"], (Words{"-S  as in peace", "peace nice piece"}));
  EXPECT_EQ(files["I.1"], (Words{"-S  as in ice", "ice nice"}));
}

}  // namespace
}  // namespace lyra::rhymelists
