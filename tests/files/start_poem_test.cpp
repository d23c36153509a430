// The poem named on the command line: found, opened as Retrieve opens one,
// shown in the header and saved back where it came from.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "console/KeyCodes.h"
#include "platform/files/StartPoemPath.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::TempDir;

// Runs the whole program as `lyraform ARGUMENT` would, up to the writing
// screen (or whatever screen stops it), then the keys.
void startWith(ProgramHarness& h, const std::string& argument) {
  const auto located = locateStartPoem(argument);
  ASSERT_TRUE(std::holds_alternative<LocatedPoem>(located)) << std::get<std::string>(located);
  const LocatedPoem& poem = std::get<LocatedPoem>(located);
  h.program->start.poem = poem.poem;
  if (!poem.folder.empty()) h.program->start.poemFolder = poem.folder;
}

std::string headerName(const ProgramHarness& h) {
  const std::string slot = h.console.text(2, 14, 51);
  return slot.substr(0, slot.find_last_not_of(' ') + 1);
}

std::string folderOf(const TempDir& dir) {
  return std::filesystem::canonical(dir.path()).string() + "/";
}

TEST(StartPoem, NamesAndPathsOpenTheirPoem) {
  struct Case {
    const char* what;
    const char* onDisk;       // the file the poem is in, in `elsewhere` unless bare
    bool bare;                // named by its name alone, in the poem folder
    const char* argument;     // relative to `elsewhere`
    const char* fileName;     // then held
    const char* header;       // shown on row 2
  };
  const Case cases[] = {
      {"a name", "SONNET.POM", true, "sonnet", "SONNET", "SONNET"},
      {"a .POM path in any case", "sonnet.pom", false, "sonnet.pom", "SONNET", "SONNET"},
      {"another file", "notes.txt", false, "notes.txt", "notes", "notes.txt"},
      {"a long name of its own", "my first sonnet.text", false, "my first sonnet.text", "my first sonnet",
       "my first sonnet.text"},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    TempDir elsewhere;
    const TempDir& home = c.bare ? h.poemDir : elsewhere;
    home.write(c.onDisk, "first line\r\nsecond line\r\n");
    startWith(h, c.bare ? c.argument : (elsewhere.path() / c.argument).string());
    h.runWriting();
    EXPECT_EQ(h.poem().lineCount, 2) << c.what;
    EXPECT_EQ(h.line(2), "second line") << c.what;
    EXPECT_EQ(h.settings().fileName, c.fileName) << c.what;
    EXPECT_EQ(headerName(h), c.header) << c.what;
    EXPECT_EQ(h.settings().poemDir, folderOf(home)) << c.what;
  }
}

// Save with Enter writes a file of the poem's own back under its own name;
// a typed name saves NAME.POM as ever and leaves that file alone.
TEST(StartPoem, OwnFileIsSavedBackUnlessANameIsTyped) {
  {
    ProgramHarness h;
    h.poemDir.write("notes.txt", "first line\n");
    startWith(h, "./notes.txt");
    h.console.key(' ').keyCode(kKeyEnd).type(" more").wait(100).alt().type("syy").key(kKeyEnter).wait(3000);
    h.run();
    EXPECT_EQ(h.poemDir.read("notes.txt").substr(0, 17), "first line more  ");
    EXPECT_FALSE(h.poemDir.exists("NOTES.POM"));
    EXPECT_FALSE(h.poemDir.exists("notes.POM"));
  }
  {
    ProgramHarness h;
    h.poemDir.write("notes.txt", "first line\n");
    startWith(h, "./notes.txt");
    h.console.key(' ').alt().type("syy").type("fresh").key(kKeyEnter).wait(3000);
    h.run();
    EXPECT_EQ(h.poemDir.read("notes.txt"), "first line\n");
    EXPECT_TRUE(h.poemDir.exists("FRESH.POM"));
    EXPECT_EQ(h.settings().fileName, "FRESH");
    EXPECT_EQ(headerName(h), "FRESH");
  }
}

// Undo of a New brings the poem back with its own file name, and so does
// redo of the New take it away; the opening itself is nothing to undo.
TEST(StartPoem, UndoKeepsTheOwnFileNameWithThePoem) {
  ProgramHarness h;
  h.poemDir.write("notes.txt", "first line\n");
  startWith(h, "./notes.txt");
  h.console.key(' ').key(26).alt().type("ny").key(26);
  h.run();
  EXPECT_EQ(h.settings().ownFileName, "notes.txt");
  EXPECT_EQ(headerName(h), "notes.txt");
  EXPECT_EQ(h.line(1).substr(0, 10), "first line");
  h.console.key(25);
  h.resume();
  EXPECT_EQ(h.settings().ownFileName, "");
  EXPECT_EQ(h.settings().fileName, "WORKFILE");
}

// A file not there yet is a new poem under its name, written at the first
// save and not before.
TEST(StartPoem, MissingFileStartsANewPoemCreatedAtTheFirstSave) {
  for (const char* argument : {"fresh", "./draft.txt"}) {
    ProgramHarness h;
    startWith(h, argument);
    h.runWriting();
    EXPECT_TRUE(test::writingScreenShown(h));
    EXPECT_EQ(h.poem().lineCount, 1);
    EXPECT_TRUE(std::filesystem::is_empty(h.poemDir.path())) << argument;

    h.console.type("words").alt().type("syy").key(kKeyEnter).wait(3000);
    h.resume();
    const std::string written = std::string(argument) == "fresh" ? "FRESH.POM" : "draft.txt";
    EXPECT_TRUE(h.poemDir.exists(written)) << argument;
  }
}

// What cannot be loaded gives its screen and an empty poem called WORKFILE,
// so no save can write over the file it came from.
TEST(StartPoem, FileThatCannotBeReadLeavesAnEmptyWorkfile) {
  struct Case {
    const char* what;
    bool folder;        // SONNET.POM is a folder, else a file holding a NUL
    const char* title;  // on the screen that tells it
  };
  const Case cases[] = {
      {"a poem file that is a folder", true, "***** ERROR *****"},
      {"a file holding a NUL", false, "***** POEM NOT LOADED *****"},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    if (c.folder) {
      std::filesystem::create_directory(h.poemDir.path() / "SONNET.POM");
    } else {
      h.poemDir.write("SONNET.POM", std::string("a\0b\r\n", 5));
    }
    startWith(h, "sonnet");
    h.runWriting();
    EXPECT_NE(h.screen().find(c.title), std::string::npos) << c.what << "\n" << h.screen();
    EXPECT_EQ(h.settings().fileName, "WORKFILE") << c.what;
    EXPECT_EQ(h.poem().lineCount, 1) << c.what;
  }
}

// A folder becomes the poem folder; a path whose folder does not exist is
// refused before the program starts.
TEST(StartPoem, FoldersAndMissingFolders) {
  ProgramHarness h;
  TempDir elsewhere;
  startWith(h, elsewhere.path().string());
  h.runWriting();
  EXPECT_EQ(h.settings().poemDir, folderOf(elsewhere));
  EXPECT_EQ(h.settings().fileName, "WORKFILE");

  const auto refused = locateStartPoem((elsewhere.path() / "none" / "sonnet.pom").string());
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_NE(std::get<std::string>(refused).find("no folder"), std::string::npos);
}

}  // namespace
}  // namespace lyra
