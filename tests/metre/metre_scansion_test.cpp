// The scansion engine on its own: the words' syllables and stresses from
// the shipped pronunciation data or guessed from their letters, the fitting
// of lines to metres with their licences, and the stanza's metre.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metre/GuessedSounds.h"
#include "metre/LineScansion.h"
#include "metre/LineWords.h"
#include "metre/PronunciationData.h"
#include "metre/PronunciationFormat.h"
#include "platform/files/MappedFile.h"
#include "state/ErrorKind.h"

namespace lyra::metre {
namespace {

const PronunciationData& shippedData() {
  static const MappedFile file(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + format::kFileName);
  static const PronunciationData data(file.bytes());
  return data;
}

std::string marksOf(const LineScan& scan) {
  std::string marks;
  for (const ScannedSyllable& s : scan.syllables) marks += s.mark;
  return marks;
}

bool departs(const LineScan& scan, const std::string& name) {
  for (const std::string& d : scan.departures)
    if (d == name) return true;
  return false;
}

TEST(PronunciationData, FindsStressesAndRhymes) {
  const PronunciationData& data = shippedData();
  const auto table = data.find("table");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->patterns.front().stress, "10");
  ASSERT_TRUE(table->rhyme);
  EXPECT_EQ(table->rhyme->sound, "A");
  EXPECT_EQ(table->rhyme->rhymeType, "2");
  EXPECT_EQ(table->rhyme->letters, "BL");
  // flower may lose its second syllable; the dictionary's usual
  // pronunciation of "fire" comes first.
  EXPECT_EQ(data.find("flower")->patterns.front().elidable, 2u);
  EXPECT_EQ(data.find("fire")->patterns.front().stress, "10");
  EXPECT_FALSE(data.find("flibbertigibbetz"));
  EXPECT_FALSE(data.find(""));
  EXPECT_TRUE(data.find("'tis"));
  EXPECT_GT(data.wordCount(), 100000u);
}

TEST(PronunciationData, DamagedFileIsRefusedNotReadPastItsEnd) {
  const MappedFile file(std::string(LYRAFORM_SOURCE_DIR) + "/data/" + format::kFileName);
  const std::string whole(file.bytes());
  // The damage is a disk media error that names the file.
  const auto kindOf = [](const std::string& bytes) {
    try {
      const PronunciationData data(bytes, "/data/pronunciations.dat");
      data.find("table");
      data.find("zygote");
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.dataFile(), "/data/pronunciations.dat");
      return static_cast<int>(e.kind());
    }
    return 0;
  };
  EXPECT_EQ(kindOf(whole), 0);
  EXPECT_EQ(kindOf(""), 72);
  EXPECT_EQ(kindOf("LYRAPRON"), 72);
  EXPECT_EQ(kindOf("NOTADATAFILE" + whole.substr(12)), 72);
  // Cut after the tables: the words' entries lie past the end.
  EXPECT_EQ(kindOf(whole.substr(0, whole.size() / 2)), 72);
}

TEST(PronunciationData, MissingFileRaisesFileNotFound) {
  LazyPronunciations lazy;
  EXPECT_FALSE(lazy.loaded());
  try {
    lazy.get("/nonexistent-lyraform-folder/");
    FAIL() << "no error";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(e.dataFile(), std::string("/nonexistent-lyraform-folder/") + format::kFileName);
  }
  EXPECT_FALSE(lazy.loaded());
}

TEST(GuessedSounds, SyllablesFromLetters) {
  struct Case {
    const char* word;
    int syllables;
  };
  for (const Case& c : {Case{"stone", 1}, Case{"brindled", 2}, Case{"wanted", 2}, Case{"tables", 2},
                        Case{"horses", 2}, Case{"stones", 1}, Case{"little", 2}, Case{"lion", 2},
                        Case{"nation", 2}, Case{"quiet", 2}, Case{"rhythm", 1}, Case{"tyger", 2},
                        Case{"the", 1}, Case{"glimmerglass", 3}, Case{"x", 1}, Case{"luve's", 1},
                        Case{"horse's", 2}})
    EXPECT_EQ(static_cast<int>(guessedSyllableVowels(c.word).size()), c.syllables) << c.word;
  EXPECT_EQ(guessedStress("gumee", 2), "01");
  EXPECT_EQ(guessedStress("garden", 2), "10");
  EXPECT_EQ(guessedStress("bewail", 2), "01");
  EXPECT_EQ(guessedStress("volcanic", 3), "010");
}

TEST(LineWords, WordsApostrophesAndSoundedEd) {
  const std::vector<LineWord> words = wordsOf("'Tis th'expense, \"O'er\" sea-green belov\xE8" "d!");
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0].folded, "'tis");
  EXPECT_EQ(words[1].folded, "th'expense");
  EXPECT_EQ(words[2].folded, "o'er");
  EXPECT_EQ(words[2].column, 18);
  EXPECT_EQ(words[3].folded, "sea");
  EXPECT_EQ(words[4].folded, "green");
  EXPECT_EQ(words[5].folded, "beloved");
  EXPECT_TRUE(words[5].soundedEd);
  EXPECT_TRUE(wordsOf(" ' -- ' ").empty());
}

// Lines whose scansion every reader agrees on, each showing one rule.
TEST(LineScansion, MetresAndTheirLicences) {
  struct Case {
    const char* line;
    const char* metre;
    int syllables;
    const char* departure;  // one departure it must name, or ""
  };
  const Case cases[] = {
      {"The curfew tolls the knell of parting day,", "iambic pentameter", 10, ""},
      {"To be, or not to be: that is the question:", "iambic pentameter", 11, "feminine ending"},
      {"Tyger Tyger, burning bright,", "trochaic tetrameter", 7, "catalexis"},
      {"By the shining Big-Sea-Water,", "trochaic tetrameter", 8, ""},
      {"And the sheen of their spears was like stars on the sea,", "anapestic tetrameter", 12, ""},
      {"Cannon to right of them,", "dactylic dimeter", 6, ""},
      {"Drink to me only with thine eyes,", "iambic tetrameter", 8, "initial inversion"},
      {"That host with their banners at sunset were seen:", "anapestic tetrameter", 11, "iambic substitution"},
      {"Which heaven to gaudy day denies.", "iambic tetrameter", 8, "elision (heaven)"},
      {"She dwelt among the untrodden ways", "iambic tetrameter", 8, "elision (the)"},
      {"Full many a gem of purest ray serene", "iambic pentameter", 10, "elision (many)"},
      {"Yet we are alone upon the windy hill", "iambic pentameter", 10, "elision (we)"},
      {"And we are here as on a darkling plain", "iambic pentameter", 10, ""},
      {"Like orient pearls at random strung", "iambic tetrameter", 8, "elision (orient)"},
      {"So many ships went sailing down the bay", "iambic pentameter", 10, ""},
      {"Time's wing\xE8" "d chariot hurrying near;", "iambic tetrameter", 8, ""},
      {"I have a little shadow that goes in and out with me, and", "", 15, ""},
  };
  for (const Case& c : cases) {
    const LineScan scan = scanLine(c.line, &shippedData());
    if (*c.metre) {
      EXPECT_EQ(scan.metreName(), c.metre) << c.line << " " << marksOf(scan);
    }
    EXPECT_EQ(scan.syllableCount(), c.syllables) << c.line;
    if (*c.departure) {
      EXPECT_TRUE(departs(scan, c.departure)) << c.line << ": " << c.departure;
    }
    EXPECT_TRUE(scan.guessedWords.empty()) << c.line;
  }
}

TEST(LineScansion, MarksFeetAndTheirPlaces) {
  const std::string line = "The curfew tolls the knell of parting day,";
  const LineScan scan = scanLine(line, &shippedData());
  EXPECT_EQ(marksOf(scan), "x/x/x/x/x/");
  EXPECT_EQ(scan.footStarts, (std::vector<int>{0, 2, 4, 6, 8}));
  // Marks stand over a vowel of their syllable: cUrfEw, pArtIng.
  EXPECT_EQ(line[static_cast<std::size_t>(scan.syllables[1].column)], 'u');
  EXPECT_EQ(line[static_cast<std::size_t>(scan.syllables[2].column)], 'e');
  // A foot that starts with a word has its bar in the gap before it; one
  // that starts inside a word, between the two vowels.
  EXPECT_EQ(line[static_cast<std::size_t>(scan.syllables[2].boundaryColumn)], 'f');
  EXPECT_EQ(scan.syllables[4].boundaryColumn, 16);  // the blank before "the"
  // A light word on a beat at the line's start is doubtful; two light
  // words inside it are a pyrrhic foot (thee to, that is).
  const LineScan shall = scanLine("Shall I compare thee to a summer's day?", &shippedData());
  EXPECT_EQ(marksOf(shall), "x`x/xxx/x/");
  EXPECT_TRUE(departs(shall, "pyrrhic"));
  // Words between stress and none are plain on a beat between light
  // syllables: to BE, or NOT to BE.
  EXPECT_EQ(marksOf(scanLine("To be, or not to be, that is the question:", &shippedData())), "x/x/x/xxx/x");
}

TEST(LineScansion, UnknownWordsAreGuessedAndNamed) {
  const LineScan scan = scanLine("The vrallick of Zorbanay", &shippedData());
  EXPECT_EQ(scan.guessedWords, (std::vector<std::string>{"vrallick", "Zorbanay"}));
  EXPECT_EQ(scan.syllableCount(), 7);
  EXPECT_TRUE(scan.syllables[1].guessed);
  EXPECT_FALSE(scan.syllables[0].guessed);
  // Words made of known ones are not guesses: compounds, endings,
  // contractions.
  for (const char* known : {"glimmerglass", "palely", "loveliest", "dimm'd", "think'st", "heav'n"}) {
    const LineScan word = scanLine(known, &shippedData());
    EXPECT_TRUE(word.guessedWords.empty()) << known;
  }
  // Made-up words are guesses, whether of short known parts (flor, bix)
  // or written as a contraction of no known word.
  EXPECT_EQ(scanLine("florbix zor'bix wand'ring", &shippedData()).guessedWords,
            (std::vector<std::string>{"florbix", "zor'bix"}));
  EXPECT_NO_THROW(scanLine("cu zq ab", &shippedData())) << "words too short to be compounds";
  EXPECT_EQ(scanLine("glimmerglass", &shippedData()).syllableCount(), 3);
  EXPECT_EQ(scanLine("fashion'd", &shippedData()).syllableCount(), 2);
  // Without any data every word is guessed, and a metre is still found.
  const LineScan bare = scanLine("The curfew tolls the knell of parting day", nullptr);
  EXPECT_EQ(bare.syllableCount(), 10);
  EXPECT_EQ(bare.metreName(), "iambic pentameter");
}

TEST(LineScansion, LinesWithoutSyllablesOrMetre) {
  EXPECT_TRUE(scanLine("", &shippedData()).syllables.empty());
  EXPECT_FALSE(scanLine("* * * -- 1848", &shippedData()).foot);
  // More syllables than eight feet can hold: counted, but no metre.
  std::string many;
  for (int i = 0; i < 40; ++i) many += "the ";
  const LineScan scan = scanLine(many, &shippedData());
  EXPECT_EQ(scan.syllableCount(), 40);
  EXPECT_FALSE(scan.foot);
  EXPECT_EQ(scan.metreName(), "");
}

TEST(StanzaScansion, SharedMetreAndTheStanzasFootForAmbiguousLines) {
  const StanzaScan ballad = scanStanza({"Because I could not stop for Death,", "He kindly stopped for me;",
                                        "The Carriage held but just Ourselves", "And Immortality."},
                                       &shippedData());
  EXPECT_EQ(ballad.metreName, "ballad metre");
  EXPECT_EQ(ballad.feet, 4);
  // Seven syllables fit a trochaic line with its last syllable cut as well
  // as a headless iambic one; among iambic lines it is read as iambic.
  const StanzaScan london = scanStanza({"I wander thro' each charter'd street,", "Near where the charter'd Thames does flow.",
                                        "And mark in every face I meet", "Marks of weakness, marks of woe."},
                                       &shippedData());
  EXPECT_EQ(london.metreName, "iambic tetrameter");
  EXPECT_EQ(london.lines[3].metreName(), "iambic tetrameter");
  EXPECT_TRUE(departs(london.lines[3], "headless line"));
  EXPECT_EQ(scanStanza({"", "  "}, &shippedData()).metreName, "");
}

}  // namespace
}  // namespace lyra::metre
