#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BuilderParts.h"
#include "RhymeListBuilder.h"
#include "RhymeListCoverage.h"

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
  WordSources sources;
  addWordList(sources.ranks, kFixtureWords, 0);
  return buildRhymeLists(parseDictionary(kFixtureDictionary), sources);
}

// A dictionary written compactly, entries separated by commas.
Pronunciations dictionaryOf(std::string entries) {
  std::replace(entries.begin(), entries.end(), ',', '\n');
  return parseDictionary(entries);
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
      {"table", {"T", "EY1", "B", "AH0", "L"}, 2, "EY B @ L", "BL", {"A"}},
      {"stable", {"S", "T", "EY1", "B", "AH0", "L"}, 2, "EY B @ L", "BL", {"A"}},
      {"decide", {"D", "IH0", "S", "AY1", "D"}, 1, "AY D", "D", {"I"}},
      {"day", {"D", "EY1"}, 1, "EY", "", {"A"}},
      {"think", {"TH", "IH1", "NG", "K"}, 1, "IH NG K", "NK", {"IT"}},
      {"hand", {"HH", "AE1", "N", "D"}, 1, "AE N D", "ND", {"AT"}},
      {"best", {"B", "EH1", "S", "T"}, 1, "EH S T", "ST", {"EH"}},
      {"neighbor", {"N", "EY1", "B", "ER0"}, 2, "EY B ER", "BR", {"A"}},
      {"beautiful", {"B", "Y", "UW1", "T", "AH0", "F", "AH0", "L"}, 3, "UW T @ F @ L", "TFL", {"OO"}},
      {"tenderly", {"T", "EH1", "N", "D", "ER0", "L", "IY0"}, 3, "EH N D ER L IY", "NDRL", {"EH"}},
      // Secondary stress after the primary one is part of the main rhyme.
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
    auto entries = analysePronunciation(c.word, c.phones);
    ASSERT_FALSE(entries.empty());
    const RhymeEntry& entry = entries.front();
    EXPECT_EQ(entry.rhymeType, c.type);
    EXPECT_EQ(entry.rhymeKey, c.key);
    EXPECT_EQ(entry.groupLetters, c.letters);
    EXPECT_EQ(entry.sounds, c.sounds);
  }
}

TEST(AnalysePronunciation, WordsOutsideTheThreeTypesAreLeftOut) {
  EXPECT_TRUE(analysePronunciation("the", {"DH", "AH0"}).empty());  // no primary stress
  EXPECT_TRUE(analysePronunciation("military", {"M", "IH1", "L", "AH0", "T", "EH2", "R", "IY0"}).empty());
  // More consonant letters than a group label can show.
  EXPECT_TRUE(analysePronunciation("lengths", {"L", "EH1", "NG", "K", "TH", "S"}).empty());
}

// Type and key of each rhyme class of a pronunciation.
std::vector<std::pair<int, std::string>> classesOf(const std::string& phones) {
  std::vector<std::string> split;
  std::istringstream in(phones);
  for (std::string phone; in >> phone;) split.push_back(phone);
  std::vector<std::pair<int, std::string>> out;
  for (const RhymeClass& rhyme : rhymeClassesOf(split)) out.emplace_back(rhyme.rhymeType, rhyme.key);
  return out;
}

TEST(RhymeClassesOf, PerfectRhymesShareTheirClass) {
  using Classes = std::vector<std::pair<int, std::string>>;
  // A last syllable with secondary stress is a single rhyme of its own as
  // well: midnight rhymes with night, honeymoon with moon.
  EXPECT_EQ(classesOf("M IH1 D N AY2 T"), (Classes{{2, "IH D N AY T"}, {1, "AY T"}}));
  EXPECT_EQ(classesOf("HH AH1 N IY0 M UW2 N"), (Classes{{3, "AH N IY M UW N"}, {1, "UW N"}}));
  EXPECT_EQ(classesOf("N AY1 T"), (Classes{{1, "AY T"}}));
  // A secondary stress before the primary one starts no rhyme.
  EXPECT_EQ(classesOf("IH2 N S P AY1 R"), (Classes{{1, "AY R"}}));

  struct Pair {
    const char* a;
    const char* b;
  };
  // Pronunciations that rhyme perfectly though the dictionary writes them
  // apart: weak vowels after the stress, r-coloured vowels.
  const Pair rhyming[] = {
      {"F EY1 D AH0 D", "EY1 D IH0 D"},         // faded, aided
      {"S AA1 G AH0", "G AA1 G AH2"},           // saga, gaga
      {"R AE1 B AH0 T", "HH AE1 B IH0 T"},      // rabbit, habit
      {"N IH1 R", "HH IY1 R"},                  // near, here
      {"P UW1 R", "T UH1 R"},                   // poor, tour
      {"M AO1 R", "B OW1 R"},                   // more, boar
      {"F AY1 ER0", "AH0 D M AY1 R"},           // fire, admire
      {"AW1 ER0", "S AW1 R"},                   // hour, sour
      {"K EH1 R", "M EY1 R"},                   // care, Mayr
  };
  for (const Pair& pair : rhyming) {
    SCOPED_TRACE(std::string(pair.a) + " / " + pair.b);
    ASSERT_FALSE(classesOf(pair.a).empty());
    EXPECT_EQ(classesOf(pair.a).front(), classesOf(pair.b).front());
  }
  // Full vowels after the stress still count.
  EXPECT_NE(classesOf("S IH1 T IY0").front(), classesOf("S IH1 T AH0").front());  // city, sitta
  EXPECT_NE(classesOf("F EH1 L OW0").front(), classesOf("F EH1 L AH0").front());  // fellow, fella
}

TEST(SpelledOutWords, LetterNamesAndNumeralsAreRecognised) {
  auto phones = [](const std::string& text) {
    std::vector<std::string> split;
    std::istringstream in(text);
    for (std::string phone; in >> phone;) split.push_back(phone);
    return split;
  };
  EXPECT_TRUE(spellsLetters("id", phones("AY1 D IY1")));
  EXPECT_TRUE(spellsLetters("lxi", phones("EH1 L EH1 K S AY1")));
  EXPECT_TRUE(spellsLetters("sri", phones("EH1 S AA1 R AY1")));
  EXPECT_TRUE(spellsLetters("tv", phones("T IY1 V IY1")));
  EXPECT_FALSE(spellsLetters("id", phones("IH1 D")));
  EXPECT_FALSE(spellsLetters("bee", phones("B IY1")));  // every letter must be spelled
  EXPECT_FALSE(spellsLetters("ivy", phones("AY1 V IY0")));

  for (const char* numeral : {"ii", "iv", "vi", "xi", "xiv", "lxi", "xcix", "clxvii"})
    EXPECT_TRUE(isRomanNumeral(numeral)) << numeral;
  for (const char* word : {"ill", "mix", "civil", "vim", "iiii", "ic", "lax"})
    EXPECT_FALSE(isRomanNumeral(word)) << word;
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
  WordSources sources;
  CommonnessRanks& ranks = sources.ranks;
  addWordList(ranks, "had\ndad\nman\n", 0);
  addWordList(ranks, "bad\ncad\nfad\ncan\nfan\n", 1);
  addWordList(ranks, "bat\ncat\ngnat\nban\nplan\nman\n", 2);  // man keeps rank 0
  ListLimits limits;
  limits.maxHeaders = 2;
  limits.maxLines = 5;
  limits.maxGroupLines = 2;
  limits.maxLineWidth = 13;
  auto files = buildRhymeLists(parseDictionary(text), sources, limits);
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
  WordSources sources;  // one band: only the levels tell the words apart
  CommonnessRanks& ranks = sources.ranks;
  CommonnessLevels& levels = sources.levels;
  addWordList(ranks, "gained\nrained\npained\ningrained\ncraned\nbase\ncase\nbait\nwait\n"
                     "peace\npiece\nice\nnice\n", 0);
  addLevelList(levels, "gained\nbase\ncase\npeace\nice\nnice\n", 10);
  addLevelList(levels, "rained\npiece\ningrained\n", 20);
  addLevelList(levels, "pained\n", 35);
  addLevelList(levels, "ingrained\n", 95);  // keeps the lower level, 20
  ListLimits limits;
  limits.maxHeaders = 2;
  auto files = buildRhymeLists(parseDictionary(text), sources, limits);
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

TEST(BuildRhymeLists, NamesAndSecondaryStressJoinTheRhymesPoetsReachFor) {
  auto dictionary = dictionaryOf(R"js(
  "night": "N AY1 T", "light": "L AY1 T", "midnight": "M IH1 D N AY2 T",
  "moon": "M UW1 N", "soon": "S UW1 N", "june": "JH UW1 N",
  "honeymoon": "HH AH1 N IY0 M UW2 N",
  "remember": "R IH0 M EH1 M B ER0", "member": "M EH1 M B ER0", "december": "D IH0 S EH1 M B ER0",
  "rain": "R EY1 N", "spain": "S P EY1 N", "cia": "S IY1 AY1 EY1",
)js");
  WordSources sources;
  addWordList(sources.ranks, "night\nlight\nmidnight\nmoon\nsoon\nJune\nhoneymoon\nremember\nmember\n"
                             "December\nrain\n", 0);
  addWordList(sources.ranks, "Spain\nCIA\nMcDonald\n", 1);
  auto files = buildRhymeLists(dictionary, sources);
  EXPECT_EQ(lineWith(files["I.1"], "night"), (Words{"light", "midnight", "night"}));
  EXPECT_EQ(lineWith(files["IT.2"], "midnight"), Words{}) << "midnight has no partner there";
  EXPECT_EQ(lineWith(files["OO.1"], "moon"), (Words{"June", "honeymoon", "moon", "soon"}));
  EXPECT_EQ(lineWith(files["EH.2"], "remember"), (Words{"December", "member", "remember"}));
  EXPECT_EQ(lineWith(files["A.1"], "rain"), (Words{"Spain", "rain"}));
  // Acronyms and names of two capitals are not words to rhyme with.
  for (const auto& [name, lines] : files)
    for (const auto& line : lines) EXPECT_EQ(line.find("CIA"), std::string::npos) << name << ": " << line;
}

TEST(BuildRhymeLists, LeavesOutSpelledLettersNumeralsAbbreviationsAndNameReadings) {
  auto dictionary = dictionaryOf(R"js(
  "tea": "T IY1", "see": "S IY1", "she": "SH IY1",
  "id": "IH1 D", "id(2)": "AY1 D IY1", "kid": "K IH1 D", "lid": "L IH1 D",
  "xi": "SH IY1", "vi": "V IY1", "sci": "S IY1", "sci(2)": "EH1 S S IY1 AY1",
  "eye": "AY1", "sky": "S K AY1",
  "nice": "N AY1 S", "nice(2)": "N IY1 S", "ice": "AY1 S", "peace": "P IY1 S", "lease": "L IY1 S",
  "read": "R IY1 D", "read(2)": "R EH1 D", "bed": "B EH1 D", "need": "N IY1 D",
)js");
  WordSources sources;
  addWordList(sources.ranks, "tea\nsee\nshe\nid\nkid\nlid\nxi\nvi\neye\nsky\nnice\nice\npeace\n"
                             "lease\nread\nbed\nneed\n", 0);
  addWordList(sources.ranks, "sci\nNice\n", 1);
  addAbbreviationList(sources.abbreviations, "sci\nid\n");  // id is in the commonest list: a word
  auto files = buildRhymeLists(dictionary, sources);
  EXPECT_EQ(lineWith(files["E.1"], "tea"), (Words{"see", "she", "tea"}));  // no xi, vi, sci
  EXPECT_EQ(lineWith(files["IT.1"], "id"), (Words{"id", "kid", "lid"}));
  EXPECT_EQ(lineWith(files["I.1"], "eye"), (Words{"eye", "sky"}));  // no id as "I D", no sci
  // The town's reading is the name's; the word keeps its own. A word's
  // real second reading stays.
  EXPECT_EQ(lineWith(files["I.1"], "nice"), (Words{"ice", "nice"}));
  EXPECT_EQ(lineWith(files["E.1"], "peace"), (Words{"Nice", "lease", "peace"}));
  EXPECT_EQ(lineWith(files["EH.1"], "read"), (Words{"bed", "read"}));
}

TEST(BuildRhymeLists, AWordStandsOnceInAGroupAndEveryLineIsOneRhyme) {
  // cost and lost are said alike by some and apart by others; both
  // readings fall in the same group of OB.1.
  auto dictionary = dictionaryOf(R"js(
  "cost": "K AA1 S T", "cost(2)": "K AO1 S T", "lost": "L AO1 S T", "tossed": "T AO1 S T",
  "accost": "AH0 K AA1 S T", "exhaust": "IH0 G Z AO1 S T",
)js");
  WordSources sources;
  addWordList(sources.ranks, "cost\nlost\ntossed\naccost\nexhaust\n", 0);
  auto files = buildRhymeLists(dictionary, sources);
  const auto& ob1 = files["OB.1"];
  ASSERT_FALSE(ob1.empty());
  std::string all;
  for (const auto& line : ob1) all += " " + line + " ";
  EXPECT_EQ(all.find(" cost "), all.rfind(" cost ")) << all;
  auto figures = measureCoverage(files, dictionary, sources);
  EXPECT_EQ(figures.precision(), 100.0) << describeCoverage(figures);
  EXPECT_EQ(figures.overallCoverage(), 100.0) << describeCoverage(figures);
}

TEST(BuildRhymeLists, AFullGroupListJoinsRareLetterGroupsToShorterOnes) {
  // Four letter groups for a list of two: -DZ (dads) joins -D (dad), and
  // the group of the rarest words, -T, is the one left out.
  auto dictionary = dictionaryOf(R"js(
  "dad": "D AE1 D", "had": "HH AE1 D", "bad": "B AE1 D",
  "dads": "D AE1 D Z", "lads": "L AE1 D Z",
  "man": "M AE1 N", "can": "K AE1 N",
  "bat": "B AE1 T", "gnat": "N AE1 T",
)js");
  WordSources sources;
  addWordList(sources.ranks, "dad\nhad\nman\ndads\n", 0);
  addWordList(sources.ranks, "bad\ncan\nlads\n", 1);
  addWordList(sources.ranks, "bat\ngnat\n", 2);
  ListLimits limits;
  limits.maxHeaders = 2;
  auto files = buildRhymeLists(dictionary, sources, limits);
  EXPECT_EQ(files["AT.1"], (Words{"-D  as in dad", "dad had bad", "dads lads", "-N  as in man", "man can"}));
}

TEST(WordOfReadings, UnstressedMonosyllablesAndCompounds) {
  const Pronunciations dictionary = dictionaryOf(R"js(
  "in": "IH0 N", "in(2)": "IH1 N", "for": "F AO1 R", "for(2)": "F ER0", "the": "DH AH0", "about": "AH0 B AW1 T",
  "sea": "S IY1", "sick": "S IH1 K", "seasick": "S IY1 S IH2 K",
  "puff": "P AH1 F", "fin": "F IH1 N", "puffin": "P AH1 F IH2 N",
  "pet": "P EH1 T", "petty": "P EH1 T IY2",
)js");
  EXPECT_TRUE(wordOfReadings("in", dictionary).unstressedMonosyllable);
  EXPECT_TRUE(wordOfReadings("the", dictionary).unstressedMonosyllable);
  EXPECT_FALSE(wordOfReadings("for", dictionary).unstressedMonosyllable);  // usually F AO1 R
  EXPECT_FALSE(wordOfReadings("about", dictionary).unstressedMonosyllable);
  EXPECT_TRUE(wordOfReadings("seasick", dictionary).compound);
  // puff + in is no split of puffin's sounds (P AH F + IH N would be; the
  // parts must be three letters or more: puf + fin are not both words).
  EXPECT_FALSE(wordOfReadings("puffin", dictionary).compound);
  EXPECT_FALSE(wordOfReadings("petty", dictionary).compound);
}

TEST(BuildRhymeLists, UnstressedMonosyllablesRhymeAndWeakEndingsAreNoSingleRhymes) {
  const Pronunciations dictionary = dictionaryOf(R"js(
  "in": "IH0 N", "win": "W IH1 N", "grin": "G R IH1 N", "puffin": "P AH1 F IH2 N",
  "pony": "P OW1 N IY2", "tea": "T IY1", "sea": "S IY1", "bony": "B OW1 N IY0",
  "seasick": "S IY1 S IH2 K", "sick": "S IH1 K", "kick": "K IH1 K",
)js");
  WordSources sources;
  addWordList(sources.ranks, "in\nwin\ngrin\npuffin\npony\ntea\nsea\nbony\nseasick\nsick\nkick\n", 0);
  auto files = buildRhymeLists(dictionary, sources);
  EXPECT_EQ(lineWith(files["IT.1"], "in"), (Words{"grin", "in", "win"}));
  EXPECT_EQ(lineWith(files["E.1"], "tea"), (Words{"sea", "tea"}));
  EXPECT_EQ(lineWith(files["O.2"], "pony"), (Words{"bony", "pony"}));
  EXPECT_EQ(lineWith(files["IT.1"], "kick"), (Words{"kick", "seasick", "sick"}));  // a compound keeps its stress
}

TEST(BuildRhymeLists, CountsOrderTheLinesAndJunkAndRudeWordsStayOut) {
  const Pronunciations dictionary = dictionaryOf(R"js(
  "eyes": "AY1 Z", "skies": "S K AY1 Z", "homogenize": "HH AH0 M AA1 JH AH0 N AY2 Z", "wise": "W AY1 Z",
  "prize": "P R AY1 Z", "eyer": "AY1 ER0", "fire": "F AY1 ER0", "hire": "HH AY1 ER0", "re": "R EY1",
  "day": "D EY1", "say": "S EY1", "heart": "HH AA1 R T", "kmart": "K EY1 M AA2 R T", "start": "S T AA1 R T",
  "whore": "HH AO1 R", "more": "M AO1 R", "door": "D AO1 R",
)js");
  WordSources sources;
  addWordList(sources.ranks, "eyes\nhomogenize\nwise\nre\nday\nsay\nheart\nstart\nwhore\nmore\ndoor\nfire\n", 0);
  addWordList(sources.ranks, "skies\nprize\nKmart\n", 1);
  addWordList(sources.ranks, "eyer\nhire\n", 2);
  addFrequencyList(sources.counts, R"json([
    {"word": "eyes", "count": 9000}, {"word": "skies", "count": 380}, {"word": "wise", "count": 2000},
    {"word": "homogenize", "count": 1}, {"word": "prize", "count": 700}, {"word": "re", "count": 311072},
    {"word": "day", "count": 40000}, {"word": "say", "count": 90000}, {"word": "fire", "count": 10000},
    {"word": "heart", "count": 12000}, {"word": "start", "count": 9000}, {"word": "more", "count": 50000},
    {"word": "door", "count": 20000}, {"word": "whore", "count": 500}, {"word": "hire", "count": 300}
  ])json");
  addRudeWordList(sources.rudeWords, "# reviewed\nwhore\n");
  EXPECT_EQ(countOf("eyes", sources), 9000);
  auto files = buildRhymeLists(dictionary, sources);
  const auto lineOf = [&](const std::string& file, const std::string& word) {
    for (const std::string& line : files[file])
      if (line[0] != '-' && (" " + line + " ").find(" " + word + " ") != std::string::npos) return line;
    return std::string();
  };
  // Commonest first by the counts, whatever the word list.
  EXPECT_EQ(lineOf("I.1", "eyes"), "eyes wise prize skies homogenize");
  // Never heard and only in the rarest list (eyer); a name never heard
  // (Kmart); a contraction's ending (re); a word of the rude-word list.
  EXPECT_EQ(lineOf("I.1", "fire"), "fire hire");
  EXPECT_EQ(lineOf("AH.1", "heart"), "heart start");
  EXPECT_EQ(lineOf("A.1", "day"), "say day");
  EXPECT_EQ(lineOf("O.1", "more"), "more door");
  EXPECT_FALSE(isListableWord("whore", sources));
  EXPECT_TRUE(isOfferableWord("whore", sources));
}

TEST(MeasureCoverage, CountsWordsShownBesideARhymeAndLinesThatAreNoRhyme) {
  auto dictionary = dictionaryOf(R"js(
  "cat": "K AE1 T", "hat": "HH AE1 T", "mat": "M AE1 T", "dog": "D AO1 G", "log": "L AO1 G",
)js");
  WordSources sources;
  addWordList(sources.ranks, "cat\nhat\nmat\ndog\nlog\n", 0);
  std::map<std::string, std::vector<std::string>> files = {
      {"AT.1", {"-T  as in cat", "cat hat", "mat", "-G  as in dog", "dog cat"}}};
  auto figures = measureCoverage(files, dictionary, sources);
  EXPECT_EQ(figures.wordLines, 3);
  EXPECT_EQ(figures.rhymingLines, 2);  // mat alone is a rhyme; dog cat is none
  EXPECT_EQ(figures.rhyming[1], 5);
  EXPECT_EQ(figures.listed[1], 2);     // cat and hat; mat has no partner on its line
  ASSERT_EQ(figures.faultyLines.size(), 1u);
  EXPECT_EQ(figures.faultyLines.front(), "AT.1: dog cat");
}

TEST(MeasureCoverage, PartnersMustBeCommonWordsOfTheSameRhymeInAnyReading) {
  auto dictionary = dictionaryOf(R"js(
  "cat": "K AE1 T", "hat": "HH AE1 T", "mat": "M AE1 T", "gnat": "N AE1 T",
  "read": "R IY1 D", "read(2)": "R EH1 D", "bed": "B EH1 D", "seed": "S IY1 D",
)js");
  WordSources sources;
  addWordList(sources.ranks, "cat\nhat\nmat\nread\nbed\nseed\n", 0);
  addWordList(sources.ranks, "gnat\n", 1);
  std::map<std::string, std::vector<std::string>> files = {
      {"AT.1", {"-T  as in cat", "cat hat", "mat gnat"}},  // gnat is no common partner
      {"EH.1", {"-D  as in bed", "bed read"}},              // read's second reading
      {"E.1", {"-D  as in seed", "seed"}}};
  auto figures = measurePartnerCoverage(files, dictionary, sources);
  EXPECT_EQ(figures.rhyming[1], 6);  // cat hat mat, read (with seed and with bed), bed, seed
  EXPECT_EQ(figures.listed[1], 4);   // cat, hat, bed, read beside bed
}

// A word of the class: `rank` 0 is the commonest word list; commoner words
// have higher counts.
RankedWord classWord(const std::string& word, int rank, long count) {
  return {word, kUnlistedLevel, false, rank, false, 0, count};
}

std::vector<std::string> textsOf(const std::vector<WordLine>& lines) {
  std::vector<std::string> texts;
  for (const WordLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(LayOutClass, FillsTheRoomAtALineEndWithTheFirstLaterWordThatFits) {
  std::vector<RankedWord> words = {classWord("aaaa", 0, 50), classWord("bbbb", 0, 40), classWord("cccccc", 0, 30),
                                   classWord("dd", 0, 20), classWord("eeee", 0, 10)};
  EXPECT_EQ(textsOf(layOutClass(words, 12)), (std::vector<std::string>{"aaaa bbbb dd", "cccccc eeee"}));
}

TEST(OrderKeptLines, KeepsCommonWordsBesideAPartnerWithinTheLinesKept) {
  struct Case {
    const char* what;
    std::vector<RankedWord> words;  // commonest first
    int width;
    int kept;  // lines the file keeps of the class
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a lone word of the commonest list moves up beside others of it",
       {classWord("aa", 0, 60), classWord("bb", 0, 50), classWord("cc", 1, 40), classWord("dd", 1, 30),
        classWord("ee", 0, 20), classWord("ff", 1, 10)},
       8, 2, {"aa bb ee", "cc dd ff"}},
      {"a capped class keeps the common words of its later lines before a rarer one",
       {classWord("aa", 1, 100), classWord("bb", 0, 90), classWord("cc", 0, 80), classWord("dd", 0, 70)},
       8, 1, {"bb cc dd"}},
      {"of common words only, the longer of the rarest goes first",
       {classWord("aa", 0, 100), classWord("bb", 0, 90), classWord("cccccc", 0, 80), classWord("dd", 0, 70)},
       12, 1, {"aa bb dd"}},
  };
  for (const Case& c : cases) {
    ListLimits limits;
    limits.maxLineWidth = c.width;
    ClassLines rhyme;
    rhyme.lines = layOutClass(c.words, c.width);
    rhyme.kept = c.kept;
    orderKeptLines(rhyme, limits);
    std::vector<std::string> kept;
    for (int l = 0; l < rhyme.kept; ++l) kept.push_back(rhyme.lines[l].text);
    EXPECT_EQ(kept, c.lines) << c.what;
  }
}

}  // namespace
}  // namespace lyra::rhymelists
