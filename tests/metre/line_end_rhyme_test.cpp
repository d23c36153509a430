// The rhymes of line ends that the verse margin letters: perfect, near or
// none, from the shipped pronunciation data; and the scheme's letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metre/LineEndRhyme.h"
#include "metre/PronunciationData.h"
#include "metre/PronunciationFormat.h"
#include "metre/RhymeScheme.h"
#include "platform/files/MappedFile.h"

namespace lyra::metre {
namespace {

// Both objects are built once, on the first call, and shared by the tests. The file is declared
// before the data read from its bytes, so it is also destroyed after it.
const PronunciationData& shippedData() {
  static const MappedFile file(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + format::kFileName);
  static const PronunciationData data(file.bytes());
  return data;
}

TEST(LineEndRhyme, PerfectNearOrNone) {
  struct Case {
    const char* a;
    const char* b;
    RhymeMatch match;
  };
  // The pairs cover closing punctuation and quotes, near rhymes that differ in their last
  // consonants (sent and end, time and mine), and invented words, which must still get a rhyme to
  // compare.
  for (const Case& c : {Case{"upon the hill,", "his vigil still", RhymeMatch::Perfect},
                        Case{"the letter sent", "the evening's end.", RhymeMatch::Near},
                        Case{"in the time", "all of mine", RhymeMatch::Near},
                        Case{"a summer's day?", "too short a date;", RhymeMatch::None},
                        Case{"such fire", "doth lie,", RhymeMatch::None},
                        Case{"thy face;", "\"'tis grace,\"", RhymeMatch::Perfect},
                        Case{"the florbix", "a quorbix", RhymeMatch::Perfect},
                        Case{"the florbix", "the hill", RhymeMatch::None}}) {
    const auto a = lineEndRhyme(c.a, &shippedData());
    const auto b = lineEndRhyme(c.b, &shippedData());
    // ASSERT stops the test here, because the next line dereferences both results.
    ASSERT_TRUE(a && b) << c.a;
    EXPECT_EQ(rhymeMatch(*a, *b), c.match) << c.a << " / " << c.b;
  }
  // Dashes and digits hold no word, so there is no rhyme to return.
  EXPECT_FALSE(lineEndRhyme(" -- 1848 ", &shippedData()));
}

TEST(RhymeScheme, LettersInOrderOfFirstRhymeNearRhymesAndLoneLines) {
  const auto scheme = [](const std::vector<std::string>& lines) {
    std::vector<std::optional<LineEndRhyme>> ends;
    // A line without a rhyme still adds an empty entry, which keeps each letter at the index of
    // its line.
    for (const std::string& line : lines) ends.push_back(lineEndRhyme(line, &shippedData()));
    return rhymeScheme(ends);
  };
  EXPECT_EQ(scheme({"day", "night", "way", "light"}), (std::vector<std::string>{"a", "b", "a", "b"}));
  // Lines that rhyme with nothing get x and use up no letter, so "day" is still a.
  EXPECT_EQ(scheme({"stone", "day", "sky", "way"}), (std::vector<std::string>{"x", "a", "x", "a"}));
  // "end" only nearly rhymes with "sent" and takes its letter with a tilde; the wordless line gets
  // an empty string.
  EXPECT_EQ(scheme({"sent", "end", "bent", "--"}), (std::vector<std::string>{"a", "a~", "a", ""}));
}

}  // namespace
}  // namespace lyra::metre
