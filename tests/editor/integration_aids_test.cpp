// The rhyme aids on the whole program: F4 hides and shows them, F5 takes a
// feet pattern, and F2 runs the rhyme finder on a list in the program's data
// folder through to the kept words under the writing box.

#include <gtest/gtest.h>

#include <string>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::writingScreenShown;

// Stands on row 23 as long as no words have been kept. It has 65 characters, so centred it starts
// at column 7: (80 - 65) / 2, rounded down.
const std::string kDefaultWords = "You may save this line full of words when reviewing a rhyme list.";

TEST(IntegrationAids, F4HidesTheAidsAndBringsThemBack) {
  ProgramHarness h;
  h.console.key(' ').keyCode(kKeyF4);
  h.run();
  EXPECT_EQ(h.console.text(23, 2, 76), std::string(76, ' ')) << h.screen();
  EXPECT_EQ(h.program->aids.aidsOn, 0);

  h.console.keyCode(kKeyF4);
  h.resume();
  EXPECT_EQ(h.console.text(23, 7, 65), kDefaultWords);
  EXPECT_TRUE(writingScreenShown(h));
}

TEST(IntegrationAids, F5FeetPatternStandsAboveTheBox) {
  ProgramHarness h;
  h.console.key(' ').keyCode(kKeyF5).type("5").key(kKeyEnter).type("5").key(kKeyEnter);
  // The last Enter, on an empty entry, ends the pattern. The three numbers before it are joined
  // with commas.
  h.console.type("4").key(kKeyEnter).key(kKeyEnter);
  h.run();
  EXPECT_EQ(h.program->aids.feetLine, "5,5,4");
  EXPECT_EQ(h.console.text(1, 30, 18), "Metric feet / line") << h.screen();
  EXPECT_EQ(h.console.text(2, 37, 5), "5,5,4");
  EXPECT_TRUE(writingScreenShown(h));
  EXPECT_EQ(h.console.text(14, 8, 1), std::string(1, ' '));  // the entry box is gone
}

TEST(IntegrationAids, F2FindsAGroupAndKeepsTheChosenWords) {
  ProgramHarness h;
  // The list's file name is the sound in capitals and the number chosen first, here "ah" and 1. A
  // line starting with "-" opens a group, and its words run to the next such line. "bl" must pick
  // the second group, not "-B", whose heading begins with the same letter.
  h.dataDir.write("AH.1",
                  "-B  words with b\r\nbah\r\nblah\r\n-BL  words with bl\r\nblah\r\nblahs\r\n"
                  "-D  words with d\r\ndah\r\n");
  h.setPoem({"a line"});
  h.console.keyCode(kKeyF2).type("1").type("ah").key(kKeyEnter).type("bl").key(kKeyEnter);
  h.resume();
  EXPECT_EQ(h.console.text(2, 2, 18), "-BL  words with bl") << h.screen();
  EXPECT_EQ(h.console.text(3, 2, 4), "blah");
  EXPECT_EQ(h.console.text(4, 2, 5), "blahs");
  EXPECT_EQ(h.console.text(5, 30, 3), "Y/N");

  // The first program stopped at the Y/N question. This one gets the whole sequence in one go,
  // through the question to the writing screen.
  ProgramHarness kept;
  kept.dataDir.write("AH.1", "-BL  words with bl\r\nblah\r\nblahs\r\n");
  kept.setPoem({"a line"});
  kept.program->aids.aidsOn = 0;  // keeping words shows them again
  kept.console.keyCode(kKeyF2).type("1").type("ah").key(kKeyEnter).type("bl").key(kKeyEnter);
  // At the question, "s" opens the line for the words to keep. Both blanks between the two words
  // must survive.
  kept.console.type("s").type("blah  blahs").key(kKeyEnter).wait(100);
  kept.resume();
  EXPECT_EQ(kept.program->aids.rhymeWords, "blah  blahs");
  EXPECT_EQ(kept.program->aids.aidsOn, 1);
  EXPECT_TRUE(writingScreenShown(kept));
  EXPECT_EQ(kept.console.text(23, 34, 11), "blah  blahs");  // centred: (80 - 11) / 2
  EXPECT_EQ(kept.console.text(5, 16, 6), "a line");
  EXPECT_EQ(kept.program->rhymeQuery.rhymeSound, "AH");
}

TEST(IntegrationAids, F2WithAMissingListShowsFileNotFound) {
  ProgramHarness h;
  h.setPoem({"a line"});
  // No list was written to the data folder, so the choice of 2 and "oo" asks for an OO.2 that
  // isn't there.
  h.console.keyCode(kKeyF2).type("2").type("oo").key(kKeyEnter);
  h.resume();
  EXPECT_EQ(h.console.text(1, 1, 33), "***** ERROR *****  File not found") << h.screen();
  // The list is named, not taken for a poem.
  const std::string named = "Missing data file: " + h.settings().programDir + "OO.2";
  EXPECT_EQ(h.console.utf8Text(5, 1, static_cast<int>(named.size())), named) << h.screen();
  EXPECT_EQ(h.console.text(6, 1, 36), "Reinstall the program to restore it.");
  EXPECT_EQ(h.screen().find("POEM File"), std::string::npos);

  ProgramHarness after;
  after.setPoem({"a line"});
  // The blank answers the error screen. The failed search must leave the poem as it was and keep
  // no words, so the default line is still on row 23.
  after.console.keyCode(kKeyF2).type("2").type("oo").key(kKeyEnter).wait(100).key(' ');
  after.resume();
  EXPECT_TRUE(writingScreenShown(after));
  EXPECT_EQ(after.console.text(5, 16, 6), "a line");
  EXPECT_EQ(after.console.text(23, 7, 65), kDefaultWords);
}

}  // namespace
}  // namespace lyra
