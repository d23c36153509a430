// The spelling dictionary and the thesaurus through the word-books module,
// on dictionaries the tests write: finding them, the poet's words and the
// writer's list, suggestions, stems and forms, and what a missing or
// damaged book gives. With the system's en-US books where installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/Unicode.h"
#include "spell/SynonymLookup.h"
#include "spell/WordBooks.h"
#include "spell/WordList.h"
#include "support/ProgramHarness.h"
#include "support/WordBookFixtures.h"

namespace lyra::spell {
namespace {

using test::TempDir;

// Each test lays small dictionaries, thesauri and word lists in two temporary folders, one for the
// writer and one for the system, then asks WordBooks for a checker or a thesaurus and compares its
// answers, or the message it leaves when it has none. Files must be in place before the request
// that should see them, because the books are looked for then. The last test leaves these folders
// out and reads the books installed on the machine.
class WordBooksTest : public ::testing::Test {
 protected:
  WordBooksTest() {
    books.opener = std::make_unique<ModuleWordBookOpener>(LYRAFORM_WORDS_MODULE);
    // The system folder stands in both lists of places, so one folder serves dictionaries and
    // thesauri alike.
    books.places = WordBookPlaces{writer.path().string(), {system.path().string()}, {system.path().string()}};
    books.poetWordsPath = (system.path() / "PoetWords.txt").string();
    system.write("PoetWords.txt", "'tis\n'twas\n");
  }

  // Goes through spellChecker at each call, which lets a test change the files and see the effect
  // at the next call. It throws when there is no checker, so the test fails with the message
  // instead of following a null pointer.
  SpellChecker& checker() {
    std::string message;
    SpellChecker* found = books.spellChecker(message);
    if (!found) throw std::runtime_error("no checker: " + message);
    return *found;
  }
  std::string messageOfChecker() {
    std::string message;
    EXPECT_EQ(books.spellChecker(message), nullptr);
    return message;
  }

  // The folders are declared before books, so they exist when the constructor uses their paths and
  // are removed only after books is destroyed.
  TempDir writer, system;
  WordBooks books;
};

TEST_F(WordBooksTest, KnownWordsAffixesCaseAndThePoetsWords) {
  test::writeDictionary(system.path(), "en_US", test::kFixtureAffix, test::fixtureWords());
  SpellChecker& c = checker();
  for (const char* word : {"the", "stars", "brightest", "Bright", "BRIGHT", "'tis", "'twas"}) EXPECT_TRUE(c.knows(word)) << word;
  // The poet's list holds 'tis with its apostrophe, and that must not make the bare tis known.
  for (const char* word : {"teh", "shines", "brights", "tis"}) EXPECT_FALSE(c.knows(word)) << word;
  const std::vector<std::string> suggestions = c.suggestions("teh");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front(), "the");
  EXPECT_EQ(c.stems("brightest"), std::vector<std::string>{"bright"});
}

TEST_F(WordBooksTest, TheWritersOwnBooksComeFirstAndTheirWordListIsReadAtEveryStart) {
  test::writeDictionary(system.path(), "en_US", test::kFixtureAffix, {"the"});
  // Only the writer's copy has "morn", so knowing it proves which of the two en_US dictionaries
  // was opened.
  test::writeDictionary(writer.path(), "en_US", test::kFixtureAffix, {"the", "morn"});
  EXPECT_TRUE(checker().knows("morn"));
  EXPECT_FALSE(checker().knows("yon"));
  writer.write("words", "yon\n");
  EXPECT_TRUE(checker().knows("yon"));  // read again at the next start
  books.addToWordList("wert");
  // "yon" is already in the file, so only "wert" is appended and the order stays as it was.
  books.addToWordList("yon");
  EXPECT_EQ(writer.read("words"), "yon\nwert\n");
}

TEST_F(WordBooksTest, AListTooLargeToReadIsNeverReplacedByOneWord) {
  // One byte over the limit. If a list that cannot be read were taken for an empty one, adding
  // "yon" would leave a file of four bytes.
  const std::string huge(kLargestWordList + 1, 'a');
  writer.write("words", huge);
  books.addToWordList("yon");
  EXPECT_EQ(writer.read("words").size(), huge.size());
}

TEST_F(WordBooksTest, AddingToTheListMakesItsFolder) {
  test::writeDictionary(system.path(), "en_US", test::kFixtureAffix, {"the"});
  // Neither of these two folder levels exists yet, so both have to be made before the list can be
  // written.
  books.places.writerDir = (writer.path() / "deeper" / "lyraform").string();
  books.addToWordList("ne'er");
  EXPECT_EQ(writer.read("deeper/lyraform/words"), "ne'er\n");
}

TEST_F(WordBooksTest, MissingOrDamagedBooksGiveAMessageNamingWhatToDo) {
  books.language = "en_GB";
  EXPECT_EQ(messageOfChecker(), "No en_GB spelling dictionary: install the package hunspell-en-gb.");
  std::string message;
  EXPECT_EQ(books.thesaurus(message), nullptr);
  EXPECT_EQ(message, "No en_GB thesaurus: install the package mythes-en-us.");

  // With 200 words, a quarter of the file still begins with the full count but holds far fewer
  // words, and that mismatch gives the cut away.
  std::vector<std::string> many(200, "word");
  test::writeDictionary(system.path(), "en_GB", test::kFixtureAffix, many);
  const std::string dic = system.read("en_GB.dic");
  system.write("en_GB.dic", dic.substr(0, dic.size() / 4));  // cut short
  EXPECT_NE(messageOfChecker().find("damaged"), std::string::npos);
  system.write("en_GB.dic", "word\nwords\n");  // no count
  EXPECT_NE(messageOfChecker().find("damaged"), std::string::npos);
  std::filesystem::remove(system.path() / "en_GB.aff");
  // The whole .dic goes back, so the missing .aff is the only thing wrong here.
  system.write("en_GB.dic", dic);
  EXPECT_NE(messageOfChecker().find("damaged"), std::string::npos);

  // The index announces 99999999 entries and lists one, whose offset 6 is just past the six bytes
  // of the .dat file.
  system.write("th_en_GB_v2.idx", "UTF-8\n99999999\nbright|6\n");
  system.write("th_en_GB_v2.dat", "UTF-8\n");
  EXPECT_EQ(books.thesaurus(message), nullptr);
  EXPECT_NE(message.find("damaged"), std::string::npos);
}

TEST_F(WordBooksTest, AMissingModuleIsToldAsSuch) {
  test::writeDictionary(system.path(), "en_US", test::kFixtureAffix, {"the"});
  // The dictionary is in place, so the message can only come from the module.
  books.opener = std::make_unique<ModuleWordBookOpener>((system.path() / "no-such-module.so").string());
  EXPECT_EQ(messageOfChecker(), "Spelling cannot start: the program's module lyraform-words.so is missing: install the program again.");
}

TEST_F(WordBooksTest, SynonymsByMeaningWithoutAntonymsInTheWordsOwnForm) {
  // The flag T gives the -est form and S the -s form. "brilliant" and "luminous" carry no flag,
  // which matters for the inflected lookups below.
  test::writeDictionary(system.path(), "en_US", test::kFixtureAffix,
                        {"bright/T", "vivid/T", "brilliant", "luminous", "smart/T", "clever/T", "light/S", "glow/S"});
  test::writeThesaurus(system.path(), "en_US", test::fixtureThesaurus());
  std::string message;
  const Thesaurus* thesaurus = books.thesaurus(message);
  ASSERT_NE(thesaurus, nullptr) << message;
  const FormsDictionary forms = [this]() -> const SpellChecker* { return &checker(); };
  Synonyms found = synonymsOf(*thesaurus, forms, U"bright");
  ASSERT_EQ(found.groups.size(), 2u);
  EXPECT_EQ(found.groups[0].heading, U"(adj) brilliant");  // the sense, named by its first synonym
  EXPECT_EQ(found.groups[0].synonyms, (std::vector<PoemLine>{U"brilliant", U"vivid", U"luminous"}));
  EXPECT_EQ(found.groups[1].synonyms, (std::vector<PoemLine>{U"smart", U"clever"}));
  // By its stem, each synonym in the form the dictionary knows.
  found = synonymsOf(*thesaurus, forms, U"brightest");
  EXPECT_EQ(found.lookedUp, U"bright");
  ASSERT_EQ(found.groups.size(), 2u);
  // "brightest" leads to the stem "bright", then "vivid" becomes "vividest", while "brilliant" has
  // no such form in the dictionary and is offered unchanged.
  EXPECT_EQ(found.groups[0].synonyms, (std::vector<PoemLine>{U"brilliant", U"vividest", U"luminous"}));
  EXPECT_EQ(found.groups[1].synonyms, (std::vector<PoemLine>{U"smartest", U"cleverest"}));
  found = synonymsOf(*thesaurus, forms, U"Lights");
  ASSERT_EQ(found.groups.size(), 1u);
  EXPECT_EQ(found.groups[0].synonyms, (std::vector<PoemLine>{U"glows", U"radiance"}));
  EXPECT_TRUE(synonymsOf(*thesaurus, forms, U"night").empty());
  // Without a dictionary, only the word as it stands.
  EXPECT_TRUE(synonymsOf(*thesaurus, nullptr, U"brightest").empty());
  // Capitals are no obstacle even without a dictionary; only finding a stem needs one.
  EXPECT_FALSE(synonymsOf(*thesaurus, nullptr, U"Bright").empty());
}

TEST_F(WordBooksTest, ASecondCountrysThesaurusServesItsLanguage) {
  test::writeThesaurus(system.path(), "en_US", test::fixtureThesaurus());
  books.language = "en_GB";
  std::string message;
  EXPECT_NE(books.thesaurus(message), nullptr) << message;
}

// The system's own books, where their packages are installed.
TEST(SystemWordBooks, EnglishDictionaryAndThesaurus) {
  if (!std::filesystem::exists("/usr/share/hunspell/en_US.dic") ||
      !std::filesystem::exists("/usr/share/mythes/th_en_US_v2.idx"))
    GTEST_SKIP() << "hunspell-en-us or mythes-en-us is not installed";
  WordBooks books;
  // The places are left at their defaults, so the installed books are found as the program itself
  // would find them.
  books.opener = std::make_unique<ModuleWordBookOpener>(LYRAFORM_WORDS_MODULE);
  books.poetWordsPath = LYRAFORM_SOURCE_DIR "/data/PoetWords.txt";
  std::string message;
  SpellChecker* checker = books.spellChecker(message);
  ASSERT_NE(checker, nullptr) << message;
  const std::vector<std::string> suggestions = checker->suggestions("teh");
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "the"), suggestions.end());
  for (const char* word : {"o'er", "thee", "doth", "hath", "'tis", "'twas", "'gainst", "morn", "yon"})
    EXPECT_TRUE(checker->knows(word)) << word;
  const Thesaurus* thesaurus = books.thesaurus(message);
  ASSERT_NE(thesaurus, nullptr) << message;
  const FormsDictionary forms = [checker]() -> const SpellChecker* { return checker; };
  // Looks through the groups of all senses, since how an installed thesaurus divides a word's
  // meanings is not fixed here.
  auto offers = [&](const PoemLine& word, const PoemLine& synonym) {
    for (const SynonymGroup& group : synonymsOf(*thesaurus, forms, word).groups)
      if (std::find(group.synonyms.begin(), group.synonyms.end(), synonym) != group.synonyms.end()) return true;
    return false;
  };
  // Either synonym will do, so the test does not hang on one wording of the installed thesaurus.
  EXPECT_TRUE(offers(U"bright", U"luminous") || offers(U"bright", U"brilliant"));
  EXPECT_TRUE(offers(U"brightest", U"shiniest"));
  EXPECT_TRUE(offers(U"brightest", U"luminous"));
}

}  // namespace
}  // namespace lyra::spell
