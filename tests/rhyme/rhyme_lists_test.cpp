// The shipped rhyme lists, read byte for byte, against what the rhyme
// finder needs of them: CR LF lines, headers it can list and find, groups
// that fit its tables and its result screen.

#include <gtest/gtest.h>

#include "rhyme/RhymeList.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lyra {
namespace {

const char* const kSounds[] = {"A",  "AH", "AT", "E",  "EH", "I",  "IT", "O",
                               "OB", "OO", "OY", "OW", "U",  "UP", "UR"};

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> allFileNames() {
  std::vector<std::string> names;
  for (const char* sound : kSounds)
    for (int type = 1; type <= 3; ++type) names.push_back(std::string(sound) + "." + std::to_string(type));
  return names;
}

// The label the group list shows: the header up to and including the first
// blank of its first pair of blanks, lower-cased; empty without such a pair.
std::string labelOf(const std::string& header) {
  size_t pair = header.find("  ");
  if (pair == std::string::npos) return "";
  std::string label = header.substr(0, pair + 1);
  for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return label;
}

// The finder's search: the first line holding the pattern, 0-based; -1 if none.
int firstLineHolding(const std::vector<std::string>& lines, const std::string& pattern) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(pattern) != std::string::npos) return static_cast<int>(i);
  return -1;
}

class ShippedRhymeList : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    bytes = readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + GetParam());
    ASSERT_FALSE(bytes.empty()) << GetParam() << " is missing or empty";
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line has no CR LF";
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
  }
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_P(ShippedRhymeList, IsPlainTextWithCrLfLineEnds) {
  for (size_t i = 0; i < lines.size(); ++i) {
    for (char c : lines[i]) {
      ASSERT_TRUE(c >= ' ' && c <= '~') << "line " << i + 1 << " holds byte " << int(c);
    }
  }
}

TEST_P(ShippedRhymeList, FitsTheFindersTablesAndScreen) {
  EXPECT_LE(lines.size(), 1000u);
  int headers = 0;
  int groupLines = -1;  // lines of the current group; -1 before the first header
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_LE(line.size(), 78u) << "line " << i + 1;
    if (!line.empty() && line[0] == '-') {
      EXPECT_NE(groupLines, 0) << "empty group before line " << i + 1;
      ++headers;
      groupLines = 0;
    } else {
      ASSERT_GE(groupLines, 0) << "line " << i + 1 << " stands before the first header";
      ++groupLines;
      EXPECT_LE(groupLines, 21) << "group too long at line " << i + 1;
    }
  }
  EXPECT_GT(groupLines, 0) << "the last group is empty";
  EXPECT_GE(headers, 1);
  EXPECT_LE(headers, 100);
}

TEST_P(ShippedRhymeList, HeadersAndWordLinesHaveTheirForm) {
  // Words in lower case, names with their capital (June, Spain).
  static const std::regex kHeader("-([A-Z]*)  as in [A-Za-z][a-z]*");
  static const std::regex kWordLine("[A-Za-z][a-z]*( [A-Za-z][a-z]*)*");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '-') {
      EXPECT_TRUE(std::regex_match(line, kHeader)) << "header " << i + 1 << ": " << line;
      EXPECT_LE(labelOf(line).size(), 6u) << "label too wide for the group list: " << line;
    } else {
      EXPECT_TRUE(std::regex_match(line, kWordLine)) << "word line " << i + 1 << ": " << line;
    }
  }
}

TEST_P(ShippedRhymeList, EveryGroupIsFoundByTypingItsLetters) {
  // The finder upper-cases what is typed, appends two blanks and shows the
  // group from the first line that holds that: an empty answer must find
  // the first header, and each header's letters that header.
  EXPECT_EQ(firstLineHolding(lines, "  "), 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] != '-') continue;
    std::string letters = line.substr(1, line.find("  ") - 1);
    EXPECT_EQ(firstLineHolding(lines, letters + "  "), static_cast<int>(i))
        << "typing " << letters << " does not find " << line;
  }
}

TEST_P(ShippedRhymeList, HeaderExampleIsAWordOfItsGroup) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] != '-') continue;
    std::string example = " " + lines[i].substr(lines[i].rfind(' ') + 1) + " ";
    bool found = false;
    for (size_t j = i + 1; j < lines.size() && !lines[j].empty() && lines[j][0] != '-'; ++j)
      found = found || (" " + lines[j] + " ").find(example) != std::string::npos;
    EXPECT_TRUE(found) << lines[i];
  }
}

TEST_P(ShippedRhymeList, NoWordStandsTwiceInAGroup) {
  std::set<std::string> inGroup;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == '-') {
      inGroup.clear();
      continue;
    }
    std::istringstream words(lines[i]);
    for (std::string word; words >> word;) {
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(inGroup.insert(word).second) << word << " again on line " << i + 1;
    }
  }
}

TEST_P(ShippedRhymeList, IsCopiedBesideTheProgram) {
  EXPECT_EQ(readBytes(std::string(LYRAFORM_BUILD_DATA_DIR) + "/" + GetParam()), bytes);
}

INSTANTIATE_TEST_SUITE_P(AllSoundsAndTypes, ShippedRhymeList, ::testing::ValuesIn(allFileNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           name[name.find('.')] = '_';
                           return name;
                         });

// The rhymes a writer reaches for first, found as the finder finds them:
// the file of the sound and type, then the group of the typed letters.
TEST(ShippedRhymeLists, TheFinderFindsTheRhymesPoetsReachForFirst) {
  struct Case {
    const char* file;
    const char* typed;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"I.1", "t", {"night", "midnight"}},     {"EH.2", "mbr", {"remember", "December"}},
      {"OO.1", "n", {"moon", "June"}},         {"OO.1", "n", {"moon", "honeymoon"}},
      {"A.1", "n", {"rain", "Spain"}},         {"I.1", "m", {"time", "lifetime"}},
      {"I.1", "t", {"night", "appetite"}},     {"I.1", "r", {"fire", "desire"}},
      {"E.1", "", {"tea", "see"}},             {"A.1", "", {"day", "holiday"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.typed + ": " + c.words[0] + " " + c.words[1]);
    std::string bytes = readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + c.file);
    std::vector<std::string> records;
    for (size_t start = 0; start < bytes.size();) {
      size_t end = bytes.find("\r\n", start);
      records.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    std::vector<std::string> found = findGroup(readRhymeList(records), searchPattern(c.typed));
    std::string shown = " ";
    for (const std::string& line : found) shown += line + " ";
    for (const std::string& word : c.words) EXPECT_NE(shown.find(" " + word + " "), std::string::npos) << word;
  }
}

// Abbreviations, Roman numerals and letter names are no words to rhyme with.
TEST(ShippedRhymeLists, HoldNoAbbreviationsNumeralsOrLetterNames) {
  for (const std::string& name : allFileNames()) {
    std::string text = " " + readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + name) + " ";
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    for (const char* junk : {"sri", "lxi", "sci", "vi", "xi", "ii", "iii", "xiv", "etc", "approx", "Sept", "Dec"})
      EXPECT_EQ(text.find(std::string(" ") + junk + " "), std::string::npos) << junk << " in " << name;
  }
}

// No word of the reviewed rude-word list, and none of the junk that the
// generator's rules leave out (words never heard that only the rarest
// word list holds, brand names never heard, a contraction's ending); rare
// words stand after common ones.
TEST(ShippedRhymeLists, HoldNoRudeWordsNorJunkAndCommonWordsComeFirst) {
  std::vector<std::string> unwanted = {"Kmart", "Walmart", "eyer", "prier", "spier", "poon", "kroon", "re"};
  std::istringstream rude(readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/rude-words.txt"));
  for (std::string line; std::getline(rude, line);)
    if (!line.empty() && line[0] != '#') unwanted.push_back(line);
  ASSERT_GT(unwanted.size(), 50u);
  for (const std::string& name : allFileNames()) {
    std::string text = " " + readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + name) + " ";
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    for (const std::string& word : unwanted)
      EXPECT_EQ(text.find(" " + word + " "), std::string::npos) << word << " in " << name;
  }
  // Line ends count as blanks: a word may stand first or last on a line.
  std::string night = " " + readBytes(std::string(LYRAFORM_SOURCE_DIR) + "/data/I.1") + " ";
  for (char& c : night)
    if (c == '\r' || c == '\n') c = ' ';
  const auto at = [&](const char* word) { return night.find(std::string(" ") + word + " "); };
  for (const char* rare : {"megabyte", "kilobyte", "terabyte"})
    if (at(rare) != std::string::npos) {
      EXPECT_LT(at("mite"), at(rare)) << rare;
      EXPECT_LT(at("kite"), at(rare)) << rare;
    }
}

}  // namespace
}  // namespace lyra
