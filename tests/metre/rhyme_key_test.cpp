// The rhyme rule the generators and the program share: perfect-rhyme keys
// of readings and the near rhymes of two keys.
#include <gtest/gtest.h>

#include <sstream>

#include "metre/RhymeKey.h"

namespace lyra::metre {
namespace {

std::vector<std::string> phonesOf(const std::string& text) {
  std::vector<std::string> phones;
  std::istringstream in(text);
  for (std::string phone; in >> phone;) phones.push_back(phone);
  return phones;
}

using Classes = std::vector<std::pair<int, std::string>>;

Classes classesOf(const std::string& phones, WordOfReading word = {}) {
  Classes out;
  for (const RhymeClass& rhyme : rhymeClassesOf(phonesOf(phones), word)) out.emplace_back(rhyme.rhymeType, rhyme.key);
  return out;
}

TEST(RhymeKey, UnstressedMonosyllablesRhymeAsStressed) {
  const WordOfReading unstressed{true, false};
  EXPECT_EQ(perfectRhymeKey(phonesOf("IH0 N"), unstressed), perfectRhymeKey(phonesOf("W IH1 N")));  // in, win
  EXPECT_EQ(perfectRhymeKey(phonesOf("AH0 V"), unstressed), "AH V");                                // of
  // Without the word's say-so an unstressed reading has no rhyme (the,
  // the weak reading of for), nor has a longer word without stress.
  EXPECT_TRUE(classesOf("DH AH0").empty());
  EXPECT_TRUE(classesOf("AH0 B AH0", unstressed).empty());
}

TEST(RhymeKey, WeakSecondaryAfterThePrimaryIsNoStress) {
  // Trochees ending weakly: only their double rhyme.
  const struct {
    const char* phones;
    const char* key;
  } trochees[] = {
      {"P OW1 N IY2", "OW N IY"},   // pony
      {"P EH1 T IY2", "EH T IY"},   // petty
      {"P AH1 F IH2 N", "AH F @ N"},  // puffin
      {"K AE1 CH ER2", "AE CH ER"},  // catcher
      {"P AA1 P AH2", "AA P @"},     // papa
      {"TH ER1 T IY2", "ER T IY"},   // thirty
  };
  for (const auto& t : trochees) EXPECT_EQ(classesOf(t.phones), (Classes{{2, t.key}})) << t.phones;
  // A compound keeps the stress of its second word; secondaries further
  // on and full vowels keep theirs.
  EXPECT_EQ(classesOf("S IY1 S IH2 K", {false, true}), (Classes{{2, "IY S @ K"}, {1, "IH K"}}));
  EXPECT_EQ(classesOf("JH UW1 B AH0 L IY2"), (Classes{{3, "UW B @ L IY"}, {1, "IY"}}));        // jubilee
  EXPECT_EQ(classesOf("R EY1 L W EY2"), (Classes{{2, "EY L W EY"}, {1, "EY"}}));              // railway
  EXPECT_EQ(classesOf("M IH1 D N AY2 T"), (Classes{{2, "IH D N AY T"}, {1, "AY T"}}));        // midnight
}

TEST(RhymeKey, LongRhymesAreKeptWhole) {
  EXPECT_EQ(classesOf("M IH1 L AH0 T EH2 R IY0"), (Classes{{4, "IH L @ T EH R IY"}}));  // military
  EXPECT_EQ(syllablesOfKey("IH L @ T EH R IY"), 4);
  EXPECT_EQ(syllablesOfKey("AY Z"), 1);
}

TEST(NearRhyme, KindsAndClosenessOfKeys) {
  const struct {
    const char* a;
    const char* b;
    RhymeKind kind;
  } cases[] = {
      {"AY Z", "AY Z", RhymeKind::Perfect},            // skies, eyes
      {"AY M", "AY N", RhymeKind::Assonance},          // time, mine
      {"EH M B ER", "EH N D ER", RhymeKind::Assonance},  // remember, render
      {"OW M", "AH M", RhymeKind::Consonance},         // home, come
      {"IY", "EY", RhymeKind::None},                   // no end consonant to share
      {"AY M", "OW N", RhymeKind::None},               // nothing shared
      {"AY M", "AY M @ Z", RhymeKind::None},           // other syllables
      {"IH L", "IY L", RhymeKind::Consonance},         // fill, feel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(nearRhymeOf(c.a, c.b).kind, c.kind);
    EXPECT_EQ(nearRhymeOf(c.b, c.a).kind, c.kind);
  }
  // Closer sounds rank higher: a nasal for a nasal before a stop for one.
  EXPECT_GT(nearRhymeOf("AY M", "AY N").closeness, nearRhymeOf("AY M", "AY T").closeness);
  EXPECT_GT(nearRhymeOf("IH L", "IY L").closeness, nearRhymeOf("OW M", "AH M").closeness);
  EXPECT_EQ(nearRhymeOf("AY M", "AY N").closeness, 80);
  // A vowel beside bird's is further off than a consonant beside m.
  EXPECT_GT(nearRhymeOf("AY M", "AY N").closeness, nearRhymeOf("AY M", "ER M").closeness);
}

}  // namespace
}  // namespace lyra::metre
