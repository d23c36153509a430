// Folders whose paths are longer than the places the screens have for them:
// each is shortened to fit its slot (the home folder as "~", then its
// middle as "..."), a file name after it stays whole, and nothing next to
// it is overwritten.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "files/RetrievePoem.h"
#include "files/SavePoem.h"
#include "menu/ExitProgram.h"
#include "options/PathAndCounters.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

namespace fs = std::filesystem;
using test::ProgramHarness;
using test::runScreen;

TEST(PathInSlot, ShortensOnlyWhatDoesNotFit) {
  struct Case {
    const char* path;
    const char* home;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/ann/poems/", "/home/ann", 16, "/home/ann/poems/"},             // fits: unchanged
      {"/home/ann/poems/", "/home/ann", 15, "~/poems/"},                     // home as ~
      {"/home/ann/poems/", "/home/ann/", 15, "~/poems/"},                    // however home is written
      {"/home/ann", "/home/ann", 5, "~"},                                    // home itself
      {"/home/anne/poems/", "/home/ann", 15, "/hom...e/poems/"},              // not ann's: no ~
      {"/home/ann/a/very/long/way/to/poems/", "/home/ann", 20, "~/a/v...ay/to/poems/"},
      {"/srv/a/very/long/way/to/the/poems/", "", 20, "/srv/...o/the/poems/"},
      {"/abcdef/", "/", 3, "ef/"},                                           // no room for "..."
      {"/abcdef/", "", 0, ""},
      {"/home/ann/\xC5\xBC\xC3\xB3\xC5\x82te/", "/home/ann", 8, "~/\xC5\xBC\xC3\xB3\xC5\x82te/"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    const std::u32string shown = pathInSlot(c.path, c.home, c.width);
    EXPECT_EQ(unicode::toUtf8(shown), c.shown) << c.path << " in " << c.width;
    EXPECT_LE(static_cast<int>(shown.size()), c.width) << c.path;
    if (shown.find(U"...") != std::u32string::npos) {
      EXPECT_EQ(static_cast<int>(shown.size()), c.width) << c.path;  // it fills the slot to its end
    }
  }
  EXPECT_EQ(unicode::toUtf8(pathAndNameInSlot("/home/ann/a/very/long/way/to/poems/", "WORKFILE.POM", "/home/ann", 25)),
            "~/a.../poems/WORKFILE.POM");
}

// The program in a poem folder whose path is exactly 100 characters long;
// the home folder is the harness's folder, so paths begin "~/" when they
// are shortened.
class LongPathTest : public ::testing::Test {
 protected:
  LongPathTest() : homeFiles(h.poemDir.path().string()) {
    fs::path deep = h.poemDir.path() / "a-folder-with-a-long-name";
    while (deep.string().size() < 99 - 12) deep /= "and-deeper";
    deep /= std::string(99 - deep.string().size() - 1, 'p');
    lastName = deep.filename().string();
    fs::create_directories(deep);
    fs::current_path(deep);
    h.usePlatform(h.console, homeFiles);
    folder = h.settings().poemDir;
  }

  // The cells row, from col to lastCol, hold a shortened form of the poem
  // folder ending in its own name, then `after`.
  void expectShortenedFolder(int row, int col, int lastCol, const std::string& after = "") {
    const std::string cells = h.console.text(row, col, lastCol - col + 1);
    SCOPED_TRACE("row " + std::to_string(row) + ": " + cells);
    EXPECT_EQ(cells.substr(0, 2), "~/");
    EXPECT_NE(cells.find("..."), std::string::npos);
    EXPECT_EQ(cells.substr(cells.size() - after.size() - lastName.size() - 1), lastName + "/" + after);
  }

  ProgramHarness h;
  PosixFileSystem homeFiles;
  std::string folder;
  std::string lastName;
};

TEST_F(LongPathTest, TheWritingScreensHeaderStopsBeforeTheIndicator) {
  ASSERT_EQ(folder.size(), 100u);
  h.resume();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(1, 1, 13), " Directory = ");
  expectShortenedFolder(1, 14, 64);
  EXPECT_EQ(c.text(1, 65, 13), " Row 1 Col 1 ");
  EXPECT_EQ(c.text(2, 1, 21), " File Name = WORKFILE");
  EXPECT_EQ(h.settings().poemDir, folder);  // only the showing is shorter

  // With a metric-feet line, its title keeps column 30 on.
  h.program->aids.feetLine = "4,3,4,3";
  h.resume();
  expectShortenedFolder(1, 14, 29);
  EXPECT_EQ(c.text(1, 30, 18), "Metric feet / line");
  EXPECT_EQ(c.text(1, 48, 17), std::string(17, ' '));
}

TEST_F(LongPathTest, TheSaveScreensKeepTheNameWholeInsideTheBox) {
  h.console.type("YY");
  runScreen(h, savePoem);  // waits at the name
  const VirtualConsole& c = h.console;
  expectShortenedFolder(6, 47, 69, "WORKFILE");
  EXPECT_EQ(c.attr(6, 69), 0x70);
  EXPECT_EQ(c.byteAt(6, 70), 186);  // the box's edge
  EXPECT_EQ(c.text(7, 1, 80).find_first_not_of(" \xBA"), std::string::npos);  // nothing wrapped

  h.console.type("YY\r");  // again, through to the save
  runScreen(h, savePoem);
  EXPECT_EQ(c.text(15, 20, 15), "Saving file as ");
  expectShortenedFolder(15, 35, 80, "WORKFILE.POM");
  EXPECT_EQ(c.rowText(16), std::string(80, ' '));  // nothing wrapped
  EXPECT_TRUE(fs::exists(fs::path(folder) / "WORKFILE.POM"));

  h.console.type("Y\r");  // Exit, saving under WORKFILE: inside its box too
  runScreen(h, exitProgram);
  EXPECT_EQ(c.text(16, 18, 15), "Saving file as ");
  expectShortenedFolder(16, 33, 64, "WORKFILE.POM");
  EXPECT_EQ(c.byteAt(16, 65), 186);
}

TEST_F(LongPathTest, TheLoadListingKeepsTheFolderToItsRow) {
  h.console.type("Y");
  std::ofstream(fs::path(folder) / "POEM.POM") << "x\r\n";
  runScreen(h, retrievePoem);  // waits at the name
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(1, 1, 37), "Your current Directory and Files are:");
  // The folder as the system reports it (no separator at its end), with
  // the home folder as "~": that is short enough for the row.
  const std::string home = h.poemDir.path().string();
  const std::string shown = "~" + folder.substr(home.size(), folder.size() - home.size() - 1);
  EXPECT_EQ(c.text(2, 1, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(c.text(2, static_cast<int>(shown.size()) + 1, 80 - static_cast<int>(shown.size())),
            std::string(80 - shown.size(), ' '));
  EXPECT_EQ(c.text(3, 1, 8), "POEM    ");  // the listing on the next row

  // Outside the home folder: the middle gives way, the row is full, and the
  // listing still follows on the next row.
  h.usePlatform(h.console, h.files);
  h.console.type("Y");
  runScreen(h, retrievePoem);
  const std::string row = c.rowText(2);
  EXPECT_EQ(row.substr(0, 5), folder.substr(0, 5));
  EXPECT_NE(row.find("..."), std::string::npos);
  EXPECT_EQ(row.substr(80 - lastName.size()), lastName);
  EXPECT_EQ(c.text(3, 1, 8), "POEM    ");
}

TEST_F(LongPathTest, TheFilesPathScreenKeepsBothFoldersInsideItsPanel) {
  h.settings().programDir = folder;
  h.console.type("\r");
  runScreen(h, editPoemPath);
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(11, 8, 38), "Your program directory is             ");
  expectShortenedFolder(11, 46, 74);
  EXPECT_EQ(c.text(12, 8, 38), "The location of your poem files is    ");
  const std::string location = c.text(12, 46, 29);
  EXPECT_EQ(location.substr(0, 2), "~/");
  EXPECT_EQ(location.substr(29 - lastName.size()), lastName);
  for (int row : {11, 12}) EXPECT_EQ(c.byteAt(row, 75), 186) << row;  // the panel's edge
  EXPECT_EQ(h.settings().poemDir, folder);
}

}  // namespace
}  // namespace lyra
