// The words of a poem line as the spelling check sees them, the case rule of
// replacements, the one function that changes the poem, the writer's word
// list and the choice of language.
#include <gtest/gtest.h>

#include <set>

#include "console/Unicode.h"
#include "spell/Language.h"
#include "spell/PoemWords.h"
#include "spell/WordList.h"

namespace lyra::spell {
namespace {

std::u32string u(const std::string& text) { return unicode::fromUtf8OrCp437(text); }

// The unknown parts of a line's words, against a set of known words.
std::vector<std::string> unknownWords(const std::string& line, const std::set<std::string>& known) {
  const PoemLine text = u(line);
  std::vector<std::string> unknown;
  for (const WordSpan& run : wordRunsOf(text))
    if (auto part = unknownPartOf(text, run, [&](const std::string& w) { return known.count(w) > 0; }))
      unknown.push_back(unicode::toUtf8(text.substr(part->first, part->length)));
  return unknown;
}

TEST(PoemWords, ApostrophesInsideKeptQuotesDroppedLeadingKeptWhereKnown) {
  const std::set<std::string> known{"o'er", "the", "hill", "'tis", "said", "night", "stars"};
  struct Case {
    std::string line;
    std::vector<std::string> unknown;
  };
  const Case cases[] = {
      {"o'er the hill", {}},                   // an apostrophe inside belongs to the word
      {"'Tis night", {}},                      // capitalised at the start of a line
      {"'Twas night", {"Twas"}},               // not known: reported without the quote
      {"'tis night", {}},                      // the leading apostrophe belongs to 'tis
      {"'said the night'", {}},                // quotation marks around words go
      {"the stars' night", {}},                // a trailing apostrophe goes
      {"“the hil,” 'twas", {"hil", "twas"}},   // curly quotes and punctuation are no part of words
      {"o’er the hill", {}},                   // a typographic apostrophe reads as '
      {"42 -- ''", {}},                        // no letters, no words
  };
  for (const Case& c : cases) EXPECT_EQ(unknownWords(c.line, known), c.unknown) << c.line;
}

TEST(PoemWords, WordAtOrLeftOfTheCursor) {
  const PoemLine line = u("  'Bright stars,  shine");
  auto word = [&](int index) {
    auto span = wordAtOrLeftOf(line, index);
    return span ? unicode::toUtf8(line.substr(span->first, span->length)) : std::string("-");
  };
  EXPECT_EQ(word(0), "-");
  EXPECT_EQ(word(2), "Bright");   // on the quote before it
  EXPECT_EQ(word(5), "Bright");
  EXPECT_EQ(word(15), "stars");   // on the comma and blanks after it
  EXPECT_EQ(word(18), "shine");
  EXPECT_EQ(word(40), "shine");   // past the text
}

TEST(PoemWords, ReplacementTakesTheCaseOfTheWord) {
  EXPECT_EQ(inCaseOf(U"luminous", U"Bright"), U"Luminous");
  EXPECT_EQ(inCaseOf(U"luminous", U"BRIGHT"), U"LUMINOUS");
  EXPECT_EQ(inCaseOf(U"luminous", U"bright"), U"luminous");
  EXPECT_EQ(inCaseOf(U"the", U"Teh"), U"The");
  EXPECT_EQ(inCaseOf(U"ĳsel", U"Élan"), U"Ĳsel");  // letters beyond ASCII
  EXPECT_EQ(inCaseOf(U"Neh", U"teh"), U"Neh");     // a name keeps its capital
  EXPECT_EQ(inCaseOf(U"a", U"I"), U"A");           // one capital letter is a capital first letter
}

TEST(PoemWords, ReplaceWordInLineKeepsTheLineAndItsWidth) {
  PoemBuffer poem;
  poem.create(10);
  poem.lineCount = 1;
  poem.setLine(1, u("the teh star") + PoemLine(8, U' '));  // 20 columns, stored full width
  EXPECT_TRUE(replaceWordInLine(poem, 1, {4, 3}, U"the", 20));
  EXPECT_EQ(poem.lineAt(1), u("the the star        "));
  EXPECT_TRUE(replaceWordInLine(poem, 1, {0, 3}, U"brightest", 20));
  EXPECT_EQ(poem.lineAt(1), u("brightest the star  "));
  EXPECT_TRUE(replaceWordInLine(poem, 1, {0, 9}, U"a", 20));
  EXPECT_EQ(poem.lineAt(1), u("a the star          "));
  // Wider than the line allows: refused, the line as it was.
  EXPECT_FALSE(replaceWordInLine(poem, 1, {0, 1}, u("incandescently"), 20));
  EXPECT_EQ(poem.lineAt(1), u("a the star          "));
  // A line read from a file, shorter than the width, stays short.
  poem.setLine(2, u("teh"));
  EXPECT_TRUE(replaceWordInLine(poem, 2, {0, 3}, U"the", 20));
  EXPECT_EQ(poem.lineAt(2), u("the"));
}

TEST(WordList, ReadsOneWordALineAndPassesOverTheRest) {
  const std::string text = "o'er\r\n  thee  \n\n# a note\ntwo words\n\xff\xfe\n" + std::string(101, 'a') + "\nmorn";
  EXPECT_EQ(wordsOfList(text), (std::vector<std::string>{"o'er", "thee", "morn"}));
}

TEST(WordList, AddingAWordKeepsTheListAndAddsItOnce) {
  EXPECT_EQ(withWordAdded("", "yon"), "yon\n");
  EXPECT_EQ(withWordAdded("o'er", "yon"), "o'er\nyon\n");
  EXPECT_EQ(withWordAdded("yon\n", "yon"), "yon\n");
}

TEST(Language, FromTheLocaleOrEnglish) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::string language;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "en_US"},
      {nullptr, nullptr, "C", "en_US"},
      {"POSIX", "pl_PL.UTF-8", nullptr, "en_US"},   // LC_ALL wins, even when it says C
      {"", "pl_PL.UTF-8", "en_GB.UTF-8", "pl_PL"},  // an empty variable is unset
      {nullptr, nullptr, "en_GB.UTF-8", "en_GB"},
      {nullptr, nullptr, "de_DE@euro", "de_DE"},
      {nullptr, nullptr, "C.UTF-8", "en_US"},
      {nullptr, nullptr, "../../etc/x", "en_US"},  // no name a file could be found by
  };
  for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language) << c.lang;
}

TEST(Language, PackagesThatBringTheBooks) {
  EXPECT_EQ(dictionaryPackage("en_US"), "hunspell-en-us");
  EXPECT_EQ(dictionaryPackage("en_GB"), "hunspell-en-gb");
  EXPECT_EQ(dictionaryPackage("pl_PL"), "hunspell-pl");
  EXPECT_EQ(dictionaryPackage("de_AT"), "hunspell-de-at");
  EXPECT_EQ(thesaurusPackage("en_US"), "mythes-en-us");
  EXPECT_EQ(thesaurusPackage("de_DE"), "mythes-de");
  EXPECT_EQ(thesaurusPackage("pt_BR"), "mythes-pt-br");
  EXPECT_EQ(thesaurusPackage("de_CH"), "mythes-de-ch");
  EXPECT_EQ(thesaurusPackage("en_GB"), "mythes-en-us");  // any English thesaurus serves
}

}  // namespace
}  // namespace lyra::spell
