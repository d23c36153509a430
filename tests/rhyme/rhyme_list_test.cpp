/*
 * Runs the rhyme list code on small lists built in memory. Records go through readRhymeList, which
 * keeps the lines and the headers' labels up to fixed limits; typed letters go through
 * searchPattern, and findGroup takes that pattern and returns the lines of the matching group. The
 * tests share sampleList but no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rhyme/RhymeList.h"

namespace lyra {
namespace {

TEST(RhymeList, GroupLabels) {
  struct Case {
    const char* header;
    const char* label;
  };
  // The label ends with the first blank of the first pair, so three blanks still leave one. The
  // \x8E literal is split because B is a hex digit and would otherwise join the escape.
  for (const Case& k : {Case{"-BL  as in table", "-bl "}, Case{"-BL  ", "-bl "},
                        Case{"-BL   three spaces", "-bl "}, Case{"-B L  x  y", "-b l "},
                        Case{"-BL", ""}, Case{"-BL as in table", ""}, Case{"-  x", "- "},
                        Case{"-\x8E" "BL  umlaut kept", "-\x8E" "bl "}}) {
    EXPECT_EQ(groupLabel(k.header), k.label) << k.header;
  }
}

TEST(RhymeList, SearchPatterns) {
  struct Case {
    const char* typed;
    const char* pattern;
  };
  // Blanks at the end are dropped before two are appended, so blanks alone give just the pair.
  for (const Case& k : {Case{"bl", "BL  "}, Case{"Bl   ", "BL  "}, Case{" bl", " BL  "},
                        Case{"", "  "}, Case{"   ", "  "}, Case{"-bl", "-BL  "}}) {
    EXPECT_EQ(searchPattern(k.typed), k.pattern) << "'" << k.typed << "'";
  }
}

// The title line holds no pair of blanks, so an empty answer passes over it to the first header.
RhymeList sampleList() {
  return readRhymeList({"Single rhymes of the sound AH", "-BL  as in blah", "blah", "-L  as in la",
                        "la", "tra la", "-SH  as in shah", "shah", "pasha"});
}

TEST(RhymeList, FindsTheFirstLineHoldingThePatternAndItsGroup) {
  const RhymeList list = sampleList();
  EXPECT_EQ(list.groupLabels, (std::vector<std::string>{"-bl ", "-l ", "-sh "}));
  struct Case {
    const char* typed;
    std::vector<std::string> found;
  };
  for (const Case& k : {
           Case{"bl", {"-BL  as in blah", "blah"}},
           // L also ends the letters of BL, which comes first.
           Case{"l", {"-BL  as in blah", "blah"}},
           Case{"sh", {"-SH  as in shah", "shah", "pasha"}},  // the last group runs to the end
           Case{"x", {}},
           Case{"", {"-BL  as in blah", "blah"}},  // the first line with two spaces
           Case{"  bl", {}},                       // leading spaces stay in the pattern
       }) {
    EXPECT_EQ(findGroup(list, searchPattern(k.typed)), k.found) << "'" << k.typed << "'";
  }
  // Compared as stored: lower-case letters do not match a header.
  EXPECT_TRUE(findGroup(list, "bl  ").empty());
}

TEST(RhymeList, AMatchOutsideAHeaderRunsToTheNextHeader) {
  const RhymeList list = readRhymeList({"intro  text", "more", "-A  x", "a"});
  EXPECT_EQ(findGroup(list, "  "), (std::vector<std::string>{"intro  text", "more"}));
}

TEST(RhymeList, KeepsWhatTheTablesHold) {
  std::vector<std::string> records;
  // Headers are records 1, 9, 17 and so on, so the hundredth is 8 * 99 + 1 = 793, where the label
  // table is full. Record 1001 is a header too, but stands past the 1000 kept lines.
  for (int i = 1; i <= 1200; ++i)
    records.push_back(i % 8 == 1 ? "-G" + std::to_string(i) + "  group" : "word" + std::to_string(i));
  const RhymeList list = readRhymeList(records);
  ASSERT_EQ(list.listLines.size(), kMaxListLines);
  EXPECT_EQ(list.listLines.back(), "word1000");
  ASSERT_EQ(list.groupLabels.size(), kMaxGroups);
  EXPECT_EQ(list.groupLabels.back(), "-g793 ");
  EXPECT_TRUE(findGroup(list, "G1001  ").empty()) << "a line past the kept ones is not searched";

  // The header and 40 words make 41 lines; ending at word21, the result is the header and 21
  // words.
  std::vector<std::string> longGroup{"-LONG  group"};
  for (int i = 1; i <= 40; ++i) longGroup.push_back("word" + std::to_string(i));
  const std::vector<std::string> found = findGroup(readRhymeList(longGroup), "LONG  ");
  ASSERT_EQ(found.size(), kMaxFoundLines);
  EXPECT_EQ(found.back(), "word21");
}

TEST(RhymeList, EmptyAndOddRecords) {
  const RhymeList empty = readRhymeList({});
  EXPECT_TRUE(empty.groupLabels.empty());
  EXPECT_TRUE(findGroup(empty, "  ").empty());
  // The zero byte is built by count, since a literal would end there. Only the three records that
  // start with a hyphen give labels.
  const RhymeList odd = readRhymeList({"", "-", "-  ", std::string(1, '\0') + "  ", "-Z  z", "", "z"});
  EXPECT_EQ(odd.groupLabels, (std::vector<std::string>{"", "- ", "-z "}));
  EXPECT_EQ(findGroup(odd, "Z  "), (std::vector<std::string>{"-Z  z", "", "z"}));
}

}  // namespace
}  // namespace lyra
