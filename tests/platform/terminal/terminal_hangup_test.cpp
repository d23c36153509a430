// Keeping the poem when the terminal hangs up, and the Alt sampling the
// terminal console builds readKey's Alt on.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/terminal/AltDetector.h"
#include "platform/terminal/HangupSave.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

TEST(HangupSave, WritesThePoemToTheWorkFile) {
  test::ProgramHarness harness;
  harness.setPoem({"roses are red   ", "violets are blue"});
  test::TempDir elsewhere;
  EXPECT_EQ(harness.saveOnHangup({elsewhere.path().string()}), "WORKFILE.POM");
  EXPECT_EQ(harness.poemDir.read("WORKFILE.POM"), "roses are red   \r\nviolets are blue\r\n");
  EXPECT_FALSE(elsewhere.exists("WORKFILE.POM"));
}

TEST(HangupSave, FallsBackWhenThePoemDirectoryRefuses) {
  test::ProgramHarness harness;
  harness.setPoem({"a line"});
  // A directory in the way makes the work file impossible to create.
  std::filesystem::create_directory(harness.poemDir.path() / "WORKFILE.POM");
  test::TempDir home;
  const std::string unusable = (harness.poemDir.path() / "no" / "such" / "dir").string();
  const std::string written = harness.saveOnHangup({unusable, home.path().string()});
  EXPECT_EQ(written, (home.path() / "WORKFILE.POM").string());
  EXPECT_EQ(home.read("WORKFILE.POM"), "a line\r\n");
}

// Each place that refused says why, in the one line left on standard error.
TEST(HangupSave, NothingLandsWhenNoPlaceTakesItAndEachPlaceSaysWhy) {
  test::ProgramHarness harness;
  harness.setPoem({"a line"});
  std::filesystem::create_directory(harness.poemDir.path() / "WORKFILE.POM");
  std::vector<std::string> refusals;
  const std::string poemFolder = harness.poemDir.path().string();
  EXPECT_EQ(harness.saveOnHangup({"/nonexistent-dir-for-test", poemFolder}, &refusals), "");
  ASSERT_EQ(refusals.size(), 2u);  // the poem folder is not tried twice
  EXPECT_EQ(refusals[0].rfind(poemFolder + "/WORKFILE.POM: ", 0), 0u) << refusals[0];
  EXPECT_EQ(refusals[1], "/nonexistent-dir-for-test/WORKFILE.POM: No such file or directory");
  EXPECT_EQ(unsavedOnSignalMessage(15, {"/a\x1b[2J/WORKFILE.POM: File too large"}),
            "lyraform: ended by signal 15 (Terminated); the poem could not be saved anywhere: "
            "/a\\e[2J/WORKFILE.POM: File too large");
}

TEST(HangupSave, AnEmptyPoemLeavesAnEarlierWorkFileAlone) {
  test::ProgramHarness harness;
  harness.poemDir.write("WORKFILE.POM", "last night's work\r\n");
  harness.setPoem({"", "      "});
  EXPECT_EQ(harness.saveOnHangup({}), "");
  EXPECT_EQ(harness.poemDir.read("WORKFILE.POM"), "last night's work\r\n");
}

TEST(AltDetector, ModifiedKeyCountsAsAltForOneSampleOnly) {
  AltDetector alt(AltSource::ModifiedKeys, -1);
  alt.keyTaken(true);
  EXPECT_TRUE(alt.held());   // readKey's sample after taking Esc-l: the l is lost
  EXPECT_FALSE(alt.held());  // the menu's next read waits for a new key
  alt.keyTaken(true);
  alt.nothingTaken();        // a later pass that took nothing
  EXPECT_FALSE(alt.held());
  alt.altPressed();          // no such events here, but they must not stick
  alt.keyTaken(false);
  EXPECT_FALSE(alt.held());
}

TEST(AltDetector, KittyEventsHoldAltUntilRelease) {
  AltDetector alt(AltSource::KittyEvents, -1);
  alt.altPressed();
  EXPECT_TRUE(alt.held());
  EXPECT_TRUE(alt.held());  // still down
  alt.altReleased();
  EXPECT_FALSE(alt.held());
  alt.altPressed();
  alt.keyTaken(false);      // a key without Alt: its release was missed
  EXPECT_FALSE(alt.held());
}

}  // namespace
}  // namespace lyra
