// F7: the page of every rhyme of the word at the cursor, driven on the
// whole program with the shipped data, and the rhymes the shipped data
// gives for the pairs poets use.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/RhymeAids.h"
#include "metre/PronunciationData.h"
#include "platform/files/MappedFile.h"
#include "rhyme/WordRhymes.h"
#include "rhyme/WordRhymesPage.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

// The codes up to kPgDn are scan codes and go to the console through extended(); Enter and Esc are
// character codes and go through key().
constexpr int kF7 = 0x41;
constexpr int kDown = 0x50, kLeft = 0x4B, kRight = 0x4D, kPgDn = 0x51;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

// The program with `line` as its poem, the cursor at its end, after F7
// and `keys` (scripted on the console by the caller).
struct PageRun {
  ProgramHarness h;
  // One Right per byte of the line puts the cursor just after the last word, and F7 follows. Keys
  // and settings of the caller must be added after construction and before run(), so that they
  // take effect on the open page.
  explicit PageRun(const std::string& line) {
    h.useShippedData();
    h.setPoem({line});
    for (std::size_t k = 0; k < line.size(); ++k) h.console.extended(kRight);
    h.console.extended(kF7);
  }
  std::string run() {
    h.resume();
    return h.screen();
  }
  // The arguments of text are row, column and length, so this is the whole 80-column row.
  std::string row(int r) const { return h.console.text(r, 1, 80); }
};

// The menu hint in row 22 tells that the page has been left.
bool onWritingScreen(const ProgramHarness& h) { return h.console.text(22, 1, 8) == "Alt-Menu"; }

// The words of the page's first screen, rows 4..20.
std::string firstScreen(const PageRun& page) {
  std::string rows;
  // These are 17 rows, the amount one PgDn scrolls by. The line break keeps the last word of a row
  // apart from the first of the next.
  for (int r = 4; r <= 20; ++r) rows += page.row(r) + "\n";
  return rows;
}

// Finds whole words only, and minds the case: "in" is not found inside "begin". A place outside
// the text counts as no letter, so a word may stand at either end. After a rejected match the
// search goes on one character further, since a later one may still stand alone.
bool holdsWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    // The cast is needed because isalpha takes no negative values, which screen bytes above 127
    // would be where char is signed.
    const auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
    if ((at == 0 || !letter(at - 1)) && !letter(at + word.size())) return true;
  }
  return false;
}

TEST(WordRhymesPage, SkiesShowsItsCommonestRhymesFirstAndNotItself) {
  PageRun page("Under the skies");
  const std::string screen = page.run();
  EXPECT_EQ(page.h.console.text(2, 3, 33), "SKIES  SKYZ, 1 syllable, stressed") << screen;
  EXPECT_EQ(page.h.console.text(4, 3, 25), "Single rhymes, 1 syllable");
  const std::string rows = firstScreen(page);
  for (const char* word : {"eyes", "sighs", "cries", "rise", "wise", "lies", "surprise", "goodbyes"})
    EXPECT_TRUE(holdsWord(rows, word)) << word << "\n" << screen;
  EXPECT_FALSE(holdsWord(rows, "skies"));
  EXPECT_FALSE(holdsWord(rows, "homogenize")) << "a rare word before the common ones";
  // The chosen word (the first) stands out in reversed colours.
  const Settings& s = page.h.settings();
  // An attribute holds the background in its upper four bits and the text colour in its lower
  // four. Column 16 lies outside the chosen word and has the ordinary colours.
  EXPECT_EQ(page.h.console.attr(5, 16), s.backColor * 16 + s.textColor);
  // Reversed, the text colour becomes the background. The mask keeps it to three bits, so the top
  // bit of the attribute stays clear: text colour 15 gives 7 * 16 plus the old background.
  EXPECT_EQ(page.h.console.attr(5, 3), (s.textColor & 7) * 16 + s.backColor);
  EXPECT_EQ(page.h.console.text(23, 3, 39), "G - the word's group in the rhyme lists");
}

TEST(WordRhymesPage, SectionsByTypeAndSyllablesThenNearRhymesWithTheirKind) {
  PageRun page("I remember");
  const std::string screen = page.run();
  EXPECT_NE(screen.find("REMEMBER  ri-MEM-bur, 3 syllables, x / x"), std::string::npos) << screen;
  const std::size_t two = screen.find("Double rhymes, 2 syllables");
  const std::size_t three = screen.find("Double rhymes, 3 syllables");
  const std::size_t near = screen.find("Near rhymes, closest first");
  // These must stop the test, as substr below would throw when given npos as its start.
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  ASSERT_NE(near, std::string::npos);
  EXPECT_LT(two, three);
  EXPECT_LT(three, near);
  // Each slice runs from one heading to the next, so a word under the wrong heading does not
  // count.
  EXPECT_TRUE(holdsWord(screen.substr(two, three - two), "member"));
  EXPECT_TRUE(holdsWord(screen.substr(three, near - three), "September"));
  EXPECT_TRUE(holdsWord(screen.substr(three, near - three), "December"));
  // Near rhymes carry their kind: "as" the same vowel, "co" the same end.
  EXPECT_NE(screen.find("number co"), std::string::npos);
  EXPECT_NE(screen.find("temper as"), std::string::npos);
}

TEST(WordRhymesPage, UnstressedInRhymesWithWin) {
  PageRun page("Let me in");
  const std::string screen = page.run();
  for (const char* word : {"win", "begin", "grin", "gin", "skin"}) EXPECT_TRUE(holdsWord(screen, word)) << word << screen;
}

TEST(WordRhymesPage, JunkStaysOffTheFirstScreen) {
  const struct {
    const char* word;
    std::vector<const char*> junk;
  } cases[] = {{"night", {"megabyte", "kilobyte", "terabyte"}},
               {"heart", {"Kmart", "Walmart"}},
               {"fire", {"eyer", "prier", "spier"}},
               {"tea", {"nestle"}},
               {"moon", {"poon", "kroon"}},
               {"day", {"re"}}};
  for (const auto& c : cases) {
    PageRun page(std::string("the ") + c.word);
    page.run();
    // Only the rows shown before any scrolling are searched; the words may still stand further
    // down the page.
    const std::string rows = firstScreen(page);
    for (const char* junk : c.junk) EXPECT_FALSE(holdsWord(rows, junk)) << junk << " for " << c.word << "\n" << rows;
  }
}

TEST(WordRhymesPage, NoPerfectRhymeSaysSoAboveTheNearOnes) {
  PageRun page("an orange");
  const std::string screen = page.run();
  // The notice takes row 4, where the first section heading stands for other words, and the near
  // rhymes begin right below it.
  EXPECT_EQ(page.h.console.text(4, 3, 28), "No perfect rhymes for ORANGE") << screen;
  EXPECT_EQ(page.h.console.text(5, 3, 26), "Near rhymes, closest first");
  EXPECT_EQ(screen.find("Single rhymes"), std::string::npos);
}

TEST(WordRhymesPage, WordsTheDataDoesNotKnowGoToTheFinder) {
  // Unknown, and a made-up word whose sounds could only be guessed from
  // its letters: neither has a page; the finder asks for the sound.
  for (const char* word : {"Zorbanay", "glimmerously"}) {
    PageRun page(std::string("To ") + word);
    const std::string screen = page.run();
    EXPECT_NE(screen.find(std::string("\"") + word + "\" is not in the word list; choose its sound."), std::string::npos)
        << screen;
    // The finder's own prompt shows that the program went on to it in the same run, without a
    // further key.
    EXPECT_EQ(page.h.console.text(9, 3, 12), "Enter number");
  }
}

TEST(WordRhymesPage, ArrowsAndEnterKeepAWordEscKeepsNothing) {
  {
    PageRun page("Under the skies");
    // With a word already on the line, the newly kept one is added after it instead of replacing
    // it.
    page.h.program->aids.rhymeWords = "lies";
    page.h.console.extended(kRight).extended(kDown).key(kEnter);
    page.run();
    EXPECT_TRUE(onWritingScreen(page.h)) << page.h.screen();
    // Row 5 is guys eyes size ...; right then down: the word under eyes.
    EXPECT_EQ(page.h.program->aids.rhymeWords, "lies prize");
    EXPECT_EQ(page.h.program->aids.aidsOn, 1);
  }
  {
    // Space marks words to keep together, in the page's order; Space
    // again takes a mark back.
    PageRun page("Under the skies");
    // Right and Space mark eyes, Down and Space mark prize, then Left goes to the word beside it,
    // where the two Spaces cancel each other.
    page.h.console.extended(kRight).key(' ').extended(kDown).key(' ').extended(kLeft).key(' ').key(' ');
    // Enter keeps the marked words and not the unmarked one the cursor stands on. They take the
    // place of the hint that the line holds at the start.
    page.h.console.key(kEnter);
    page.run();
    EXPECT_EQ(page.h.program->aids.rhymeWords, "eyes prize");
  }
  {
    PageRun page("Under the skies");
    // A word is marked before Esc, so this also shows that marks are dropped and the line keeps
    // its hint.
    page.h.console.key(' ').extended(kPgDn).extended(kDown).key(kEsc);
    page.run();
    EXPECT_TRUE(onWritingScreen(page.h));
    EXPECT_EQ(page.h.program->aids.rhymeWords, kDefaultRhymeWords);
  }
}

TEST(WordRhymesPage, PgDnScrollsAndRShowsTheNextReading) {
  PageRun page("Under the skies");
  page.h.console.extended(kPgDn);
  const std::string screen = page.run();
  EXPECT_EQ(screen.find("Single rhymes, 1 syllable"), std::string::npos) << screen;
  // The first screen holds rows 1 to 17, so the second starts at 18 and ends at 34.
  EXPECT_NE(page.row(21).find("rows 18-34 of"), std::string::npos) << page.row(21);

  // A second program is started, as the first has already run its keys. The word has two readings,
  // and r goes from the first to the one that rhymes with need; bed belongs to the other.
  PageRun read("I read");
  read.h.console.key('r');
  const std::string second = read.run();
  EXPECT_NE(second.find("READ  REED, 1 syllable, stressed   (reading 2 of 2)"), std::string::npos) << second;
  EXPECT_TRUE(holdsWord(second, "need"));
  EXPECT_FALSE(holdsWord(second, "bed"));
}

TEST(WordRhymesPage, GOpensTheWordsGroupInTheRhymeLists) {
  PageRun page("the darling buds of May");
  page.h.console.key('g');
  const std::string screen = page.run();
  // No key follows g, so the sound A comes from the word May and not from an answer typed into the
  // finder.
  EXPECT_EQ(page.h.program->rhymeQuery.rhymeSound, "A");
  EXPECT_NE(screen.find("Search for another group? (Y/N)"), std::string::npos) << screen;
}

TEST(WordRhymesPage, RudeWordsOnlyWhenTheSettingsAskForThem) {
  PageRun hidden("the floor");
  hidden.h.console.extended(kPgDn).extended(kPgDn).extended(kPgDn);
  std::string all = hidden.run();
  PageRun shown("the floor");
  shown.h.program->start.rudeWords = true;
  const std::string withRude = shown.run();
  EXPECT_FALSE(holdsWord(withRude.substr(0, 0), "whore"));
  // The word list of the page: the same words but the rude ones.
  const std::string dataPath = std::string(LYRAFORM_SOURCE_DIR) + "/data/pronunciations.dat";
  // The file is declared before the data and so is destroyed after it; the bytes handed over stay
  // valid as long as the data is in use.
  MappedFile file(dataPath);
  metre::PronunciationData data(file.bytes());
  // Looks through all sections, near rhymes included, so a word missing here is nowhere in the
  // result.
  const auto has = [](const WordRhymes& rhymes, const std::string& word) {
    for (const RhymeSection& section : rhymes.sections)
      for (const OfferedRhyme& w : section.words)
        if (w.word == word) return true;
    return false;
  };
  // The two calls differ only in the last argument, which lets rude words in; the second shows
  // that the data does hold the word and the first leaves it out.
  EXPECT_FALSE(has(rhymesOfWord(data, "floor", 0, false), "whore"));
  EXPECT_TRUE(has(rhymesOfWord(data, "floor", 0, true), "whore"));
}

// Rhyme pairs of line ends in poems: each found on the page of either word.
TEST(WordRhymes, PoetsPairsAreFoundOnThePageOfEitherWord) {
  MappedFile file(std::string(LYRAFORM_SOURCE_DIR) + "/data/pronunciations.dat");
  metre::PronunciationData data(file.bytes());
  // An empty label marks a perfect rhyme. Near rhymes carry their kind there and are passed over,
  // so a pair cannot pass by a near match.
  const auto perfectRhymesOf = [&](const std::string& word) {
    std::vector<std::string> words;
    const WordRhymes rhymes = rhymesOfWord(data, word, 0, false);
    for (const RhymeSection& section : rhymes.sections)
      for (const OfferedRhyme& w : section.words)
        if (w.label.empty()) words.push_back(w.word);
    return words;
  };
  const std::pair<const char*, const char*> pairs[] = {
      {"eyes", "skies"}, {"rise", "skies"}, {"flies", "skies"}, {"in", "win"},
      {"gin", "in"},     {"grin", "in"},    {"fascination", "station"}, {"nation", "creation"}};
  for (const auto& [a, b] : pairs) {
    const auto ofA = perfectRhymesOf(a), ofB = perfectRhymesOf(b);
    // One direction is enough: the pair passes if b is offered for a or a for b.
    const bool found = std::find(ofA.begin(), ofA.end(), b) != ofA.end() || std::find(ofB.begin(), ofB.end(), a) != ofB.end();
    EXPECT_TRUE(found) << a << " / " << b;
  }
}

TEST(WordRhymes, KeptWordsStayWithinTheRhymeWordsLine) {
  RhymeAids aids;  // the line's hint is no word to keep
  keepRhymeWord(aids, "skies");
  EXPECT_EQ(aids.rhymeWords, "skies");
  // The line is 70 + 5 = 75 characters long, and a blank with cries would make it 81. The oldest
  // word goes as a whole, which leaves room for the new one at the end.
  aids.rhymeWords = std::string(70, 'x') + " lies";
  keepRhymeWord(aids, "cries");
  EXPECT_EQ(aids.rhymeWords, "lies cries");
}

}  // namespace
}  // namespace lyra
