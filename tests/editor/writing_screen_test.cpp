/*
 * Pins down the start-up screen, the first writing screen and the calculations beneath them. The
 * screen tests run the program on a virtual console until its scripted keys are spent, then read
 * text, attributes and cursor at fixed rows and columns. The tests of box columns and page
 * position call their functions directly, and the directory tests look only at the settings the
 * harness has filled in. Row and column numbers start at 1, so a layout change shows up here as
 * shifted coordinates.
 */
#include <gtest/gtest.h>

#include "editor/WritingScreen.h"
#include "state/EditWindow.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;

TEST(ComputeBoxColumns, WidthsGiveTheirBorders) {
  struct Case {
    int width, boxLeft, boxRight, textLeft, textRight, textWidth, widthAfter;
  };
  // boxLeft is (78 - width) / 2 rounded down and boxRight is boxLeft + width + 3, with the text
  // two columns in from either side. Width 51 gives 27 / 2 = 13 and 13 + 54 = 67. Widths above 74
  // are cut to 74, and the caller's variable changes too: 80 comes back as 74.
  for (Case c : {Case{50, 14, 67, 16, 65, 50, 50}, Case{51, 13, 67, 15, 65, 51, 51},
                 Case{74, 2, 79, 4, 77, 74, 74}, Case{2, 38, 43, 40, 41, 2, 2},
                 Case{80, 2, 79, 4, 77, 74, 74}, Case{60, 9, 72, 11, 70, 60, 60}}) {
    EditWindow w;
    int width = c.width;
    computeBoxColumns(width, w);
    EXPECT_EQ(w.boxLeft, c.boxLeft) << c.width;
    EXPECT_EQ(w.boxRight, c.boxRight) << c.width;
    EXPECT_EQ(w.textLeft, c.textLeft) << c.width;
    EXPECT_EQ(w.textRight, c.textRight) << c.width;
    EXPECT_EQ(w.textWidth, c.textWidth) << c.width;
    EXPECT_EQ(width, c.widthAfter);
  }
}

TEST(StartupScreen, ShowsTitleVersionAndChoice) {
  ProgramHarness h;
  h.run();  // no key: the run stops on the start-up screen
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.text(10, 32, 12), "THE LYRAFORM");
  EXPECT_EQ(c.text(11, 34, 11), "Version 1.0");
  EXPECT_EQ(c.text(21, 13, 55), "Press M for Monochrome.  Press any other key for color.");
  // The way in to the menu, on a row of its own below the choice.
  EXPECT_EQ(c.rowText(23), std::string(25, ' ') + "Menu: F10, or Alt with any key" + std::string(25, ' '));
  EXPECT_EQ(c.rowText(22), std::string(80, ' '));
  EXPECT_EQ(c.byteAt(8, 15), 201);
  EXPECT_EQ(c.byteAt(19, 65), 188);
  EXPECT_EQ(c.attr(8, 15), 0x1C);
  EXPECT_EQ(c.attr(10, 32), 0x1F);
}

// Inside tmux or screen Alt reaches the program only through the terminal
// around them: the hint names F10 first and says when Alt works.
TEST(StartupScreen, InsideAMultiplexerTheHintNamesF10First) {
  ProgramHarness h;
  h.program->insideMultiplexer = true;
  h.run();
  const std::string hint = "Menu: F10. Alt with a key only if the outer terminal sends Alt as Esc.";
  // The hint is 70 characters long, so five blanks on either side fill the row exactly.
  EXPECT_EQ(h.console.rowText(23), std::string(5, ' ') + hint + std::string(5, ' '));
}

TEST(StartupScreen, MonochromeChoice) {
  struct Case {
    int keyCode;
    bool monochrome;
  };
  // Either case of M chooses monochrome. The last two codes are extended keys, with the scan code
  // in the high byte and a zero low byte (Up arrow and F1), and they count as "any other key".
  for (Case k : {Case{'M', true}, Case{'m', true}, Case{'x', false}, Case{0x4800, false},
                 Case{0x3B00, false}}) {
    ProgramHarness h;
    h.console.keyCode(k.keyCode);
    h.run();
    EXPECT_EQ(h.settings().monochrome, k.monochrome) << k.keyCode;
  }
}

TEST(WritingScreen, FirstScreenAfterStartUp) {
  ProgramHarness h;
  h.runWriting();
  const VirtualConsole& c = h.console;
  const std::string dir = h.poemDir.path().string();
  // " Directory = " takes 13 columns, and the added 1 is for the slash put after the directory.
  EXPECT_EQ(c.text(1, 1, 13 + static_cast<int>(dir.size()) + 1), " Directory = " + dir + "/")
      << h.screen();
  EXPECT_EQ(c.text(2, 1, 21), " File Name = WORKFILE");
  EXPECT_EQ(c.text(1, 65, 15), " Row 1 Col 1   ");
  EXPECT_EQ(c.text(2, 65, 15), " Page # 1      ");
  EXPECT_EQ(c.rowText(22),
            "Alt-Menu, F1-Help, F2-Rhymes, F3-Delete line, F4-Rhyme aids ON/OFF, F5-feet/line");
  EXPECT_EQ(c.text(23, 7, 65), "You may save this line full of words when reviewing a rhyme list.");
  EXPECT_EQ(c.byteAt(23, 6), ' ');
  EXPECT_EQ(c.attr(23, 7), 0x1F);
  // The box from row 4, column 13 to row 20, column 68.
  EXPECT_EQ(c.byteAt(4, 13), 201);
  // The border is drawn one column outside the computed box: for width 50, boxRight is 67 and
  // boxLeft is 14, so the corners stand at 68 and 13.
  EXPECT_EQ(c.byteAt(4, 68), 187);
  EXPECT_EQ(c.byteAt(20, 13), 200);
  EXPECT_EQ(c.byteAt(20, 68), 188);
  EXPECT_EQ(c.attr(4, 13), 0x1C);
  EXPECT_EQ(c.attr(10, 40), 0x1F);
  EXPECT_EQ(c.attr(1, 65), 0x07);
  EXPECT_EQ(c.attr(22, 1), 0x07);
  // The cursor on line 1, column 1, as a thin line for insert mode.
  EXPECT_EQ(c.cursor().row, 5);
  EXPECT_EQ(c.cursor().col, 16);
  EXPECT_TRUE(c.cursor().visible);
  EXPECT_EQ(c.cursor().firstScanLine, 13);
  // An empty poem still has one line, and that line is stored as blanks to the full width of the
  // box.
  EXPECT_EQ(h.poem().lineCount, 1);
  EXPECT_EQ(h.line(1), std::string(50, ' '));
}

TEST(WritingScreen, StartDirectoryAndDataFolder) {
  ProgramHarness h;
  const std::string dir = h.poemDir.path().string();
  EXPECT_EQ(h.settings().startDir, dir);
  EXPECT_EQ(h.settings().poemDir, dir + "/");
  EXPECT_EQ(h.settings().programDir, h.dataDir.path().string() + "/");
}

// A file system that reports a chosen current directory.
class ReportedDirectory : public PosixFileSystem {
 public:
  explicit ReportedDirectory(std::string dir) : dir_(std::move(dir)) {}
  // Only the reported directory is replaced; everything else still goes to the real file system.
  std::string currentDirectory() override { return dir_; }

 private:
  std::string dir_;
};

TEST(WritingScreen, DirectoriesTakeOneSeparator) {
  struct Case {
    const char* reported;
    const char* startDrive;
    const char* poemDir;
  };
  // The root already ends in a separator, so adding one blindly would give "//". Other directories
  // need it added, while startDir keeps the name as reported.
  for (Case c : {Case{"/", "/", "/"}, Case{"/home/ann/poems", "/", "/home/ann/poems/"}}) {
    ProgramHarness h;
    ReportedDirectory files(c.reported);
    h.usePlatform(h.console, files);
    EXPECT_EQ(h.settings().startDir, c.reported);
    EXPECT_EQ(h.settings().startDrive, c.startDrive) << c.reported;
    EXPECT_EQ(h.settings().poemDir, c.poemDir) << c.reported;
  }
}

TEST(WritingScreen, PageIndicatorFollowsPageLength) {
  struct Case {
    int line, pageLength, row, page;
  };
  for (Case k : {Case{1, 60, 1, 1}, Case{60, 60, 60, 1}, Case{61, 60, 1, 2}, Case{120, 60, 60, 2},
                 Case{7, 1, 1, 7}, Case{5, -3, -1, -1}}) {
    PagePosition p = pagePosition(k.line, k.pageLength);
    EXPECT_EQ(p.rowInPage, k.row) << k.line << "/" << k.pageLength;
    EXPECT_EQ(p.pageNo, k.page) << k.line << "/" << k.pageLength;
  }
}

}  // namespace
}  // namespace lyra
