// The whole program started from a writer's start values (what the
// settings file gives): every screen opens with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::TempDir;
using test::writingScreenShown;

void setWritersStartValues(ProgramHarness& h, const std::string& poemFolder) {
  Settings& start = h.program->start.settings;
  start.screenWidth = 60;
  start.tabSpaces = 8;
  start.textColor = 14;
  start.backColor = 0;
  start.lineColor = 10;
  start.maxLines = 40;
  start.bellWarning = 3;
  start.leftMargin = 10;
  start.autoSaveCount = 600;
  start.pageLength = 40;
  start.printStyle = "BOLDFACE";
  start.printCodes = "\x1b" "E";
  h.program->start.poemFolder = poemFolder;
}

TEST(StartValues, TheWritingScreenOpensWithTheWritersSettingsInTheirFolder) {
  ProgramHarness h;
  TempDir folder;
  setWritersStartValues(h, folder.path().string());
  h.console.key(' ').key(kKeyTab);  // the start-up screen's key, then Tab
  h.run();
  EXPECT_TRUE(writingScreenShown(h));
  // Width 60: the frame at columns 8 and 73, the text from column 11.
  EXPECT_EQ(h.console.byteAt(4, 8), 201);
  EXPECT_EQ(h.console.byteAt(4, 73), 187);
  EXPECT_EQ(h.console.attr(4, 8), 0 << 4 | 10);
  EXPECT_EQ(h.editor().cursorCol, 9) << "Tab moves 8";
  const Settings& s = h.settings();
  EXPECT_EQ(s.printStyle, "BOLDFACE");
  EXPECT_EQ(s.printCodes, "\x1b" "E");
  EXPECT_EQ(s.maxLines, 40);
  EXPECT_EQ(s.bellWarning, 3);
  EXPECT_EQ(s.leftMargin, 10);
  EXPECT_EQ(s.autoSaveCount, 600);
  EXPECT_EQ(s.pageLength, 40);
  EXPECT_EQ(h.poem().lines.size(), 41u);
  EXPECT_EQ(s.poemDir, folder.path().string() + "/");
  EXPECT_EQ(std::filesystem::current_path(), folder.path());
  // Exit still goes back to where the program was started.
  EXPECT_EQ(s.startDir, h.poemDir.path().string());
}

TEST(StartValues, TheStartUpScreenIsDrawnInTheWritersColours) {
  ProgramHarness h;
  setWritersStartValues(h, "");
  h.run();  // the script ends at the start-up screen's question
  EXPECT_EQ(h.console.text(10, 32, 12), "THE LYRAFORM");
  EXPECT_EQ(h.console.attr(8, 15), 0 << 4 | 10);
  EXPECT_EQ(h.console.attr(10, 32), 0 << 4 | 14);
}

TEST(StartValues, AStartFolderGoneSinceTheStartShowsPathNotFoundWithTheOtherSettingsInPlace) {
  ProgramHarness h;
  setWritersStartValues(h, (h.poemDir.path() / "gone").string());
  h.runWriting();
  EXPECT_EQ(h.console.text(1, 1, 33), "***** ERROR *****  Path not found") << h.screen();
  EXPECT_EQ(h.settings().screenWidth, 60);
  EXPECT_EQ(h.settings().poemDir, h.poemDir.path().string() + "/");
}

}  // namespace
}  // namespace lyra
