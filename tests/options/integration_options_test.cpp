// The Options screens on the whole program and the real file system: the
// poem directory moves where the writer points it, the box follows a new
// width, and a lowered line limit shows its warning.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/KeyCodes.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::TempDir;
using test::writingScreenShown;

// The writer's way to a folder: Options, Files path, drive C, then the
// folder from the root, which the screen upper-cases before it is looked up.
void chooseFolderOnDriveC(VirtualConsole& c, const std::string& fromRoot) {
  c.alt().type("of").type("c").key(kKeyEnter).type(fromRoot).key(kKeyEnter).wait(100);
}

TEST(IntegrationOptions, FilesPathMovesThePoemDirectoryAndSavesLandThere) {
  ProgramHarness h;
  TempDir target;
  const std::string fromRoot = target.path().relative_path().string();
  h.setPoem({"moved"});
  chooseFolderOnDriveC(h.console, fromRoot);
  h.console.alt().type("syy").key(kKeyEnter);
  h.resume();
  EXPECT_TRUE(writingScreenShown(h));
  EXPECT_EQ(std::filesystem::current_path(), target.path());
  EXPECT_EQ(h.settings().poemDir, target.path().string() + "/");
  EXPECT_EQ(h.console.text(1, 1, 13 + static_cast<int>(h.settings().poemDir.size())),
            " Directory = " + h.settings().poemDir);
  EXPECT_EQ(target.read("WORKFILE.POM"), "moved" + std::string(45, ' ') + "\r\n");
  EXPECT_FALSE(h.poemDir.exists("WORKFILE.POM"));
}

TEST(IntegrationOptions, AMissingFolderShowsPathNotFoundAndKeepsThePoemDirectory) {
  ProgramHarness probe;
  // A drive letter typed as the folder is a name under drive C's root too.
  const std::vector<std::string> missingFolders = {
      probe.poemDir.path().relative_path().string() + "/no such folder", "d:"};
  for (const std::string& folder : missingFolders) {
    ProgramHarness h;
    const std::string before = h.settings().poemDir;
    h.setPoem({"kept"});
    chooseFolderOnDriveC(h.console, folder);
    h.resume();
    EXPECT_EQ(h.console.text(1, 1, 33), "***** ERROR *****  Path not found") << folder << h.screen();
    EXPECT_EQ(h.console.text(10, 1, 34), "Drive or Directory does not exist.") << folder;
    EXPECT_EQ(h.settings().poemDir, before) << folder;

    h.console.key(' ');  // now taken by the writing screen, not the error screen
    h.console.alt().type("of").type("z").key(kKeyEnter);
    h.resume();
    EXPECT_EQ(h.settings().poemDir, before) << folder;
    EXPECT_TRUE(writingScreenShown(h)) << folder;
  }
}

TEST(IntegrationOptions, ExitMakesTheStartFolderCurrentAgain) {
  ProgramHarness h;
  TempDir target;
  chooseFolderOnDriveC(h.console, target.path().relative_path().string());
  h.console.alt().type("xy").type("n");
  const int status = h.resume();
  EXPECT_NE(status, VirtualConsole::kScriptEndStatus) << h.screen();
  EXPECT_EQ(std::filesystem::current_path(), h.poemDir.path());
  EXPECT_EQ(h.console.text(18, 18, 41), "Thank you for using the LYRAFORM program.");
  EXPECT_FALSE(target.exists("WORKFILE.POM"));
}

TEST(IntegrationOptions, ANewWidthRedrawsTheWritingBox) {
  ProgramHarness h;
  h.console.key(' ').alt().type("osw").type("60").key(kKeyEnter).wait(100).type("wide");
  h.run();
  EXPECT_EQ(h.settings().screenWidth, 60);
  EXPECT_EQ(h.program->window.boxLeft, 9);
  EXPECT_TRUE(writingScreenShown(h));  // frame at columns 8 and 73
  EXPECT_EQ(h.console.text(5, 11, 4), "wide");
  EXPECT_EQ(h.line(1).size(), 60u);
}

TEST(IntegrationOptions, MaxLinesBelowTheLineCountKeepsThePoemAndWarns) {
  ProgramHarness h;
  std::vector<std::string> lines;
  for (int i = 1; i <= 45; ++i) lines.push_back("line " + std::to_string(i));
  h.setPoem(lines);
  h.console.alt().type("ocm").type("40").key(kKeyEnter).wait(100);
  h.resume();
  EXPECT_EQ(h.settings().maxLines, 45);
  EXPECT_EQ(h.poem().lineCount, 45);
  EXPECT_EQ(h.line(45), "line 45");
  EXPECT_TRUE(writingScreenShown(h));
  const std::string warning = "All lines are used.  Delete a line with F3 before writing more.";
  EXPECT_EQ(h.console.text(21, 10, static_cast<int>(warning.size())), warning);
  EXPECT_EQ(h.console.attr(21, 10), attributeOf(26, 1));
  // Typing is refused while the limit is reached.
  h.console.type("x");
  h.resume();
  EXPECT_EQ(h.line(1).substr(0, 6), "line 1");
}

}  // namespace
}  // namespace lyra
