// The viewer's screen services on the console cells and its file services
// with their error numbers.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "console/Cp437.h"
#include "console/VirtualConsole.h"
#include "support/ProgramHarness.h"
#include "viewer/ViewerFiles.h"
#include "viewer/ViewerScreen.h"

namespace lyra {
namespace {

// Calls go through `screen` and results are read back from `console`, the in-memory console it was
// built on. `console` must stay declared first, because members are initialised in declaration
// order. Rows and columns count from 1.
class ScreenServices : public ::testing::Test {
 protected:
  // Gives every cell a known character and attribute, so that a test can tell cells a call wrote
  // from cells it left alone.
  void fillWith(char ch, int attr) {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>(ch)), static_cast<std::uint8_t>(attr)});
  }
  VirtualConsole console;
  ViewerScreen screen{console};
};

TEST_F(ScreenServices, DoubleFrameOnRows3To7Columns10To20) {
  fillWith('.', 0x07);
  // The rectangle is top, left, bottom, right, all inclusive: corners at (3, 10) and (7, 20) leave
  // columns 11 to 19, nine cells, for each horizontal edge.
  screen.drawFrame({3, 10, 7, 20}, kFrameDouble, 0x1F);
  EXPECT_EQ(console.byteAt(3, 10), 201);
  EXPECT_EQ(console.text(3, 11, 9), std::string(9, static_cast<char>(205)));
  EXPECT_EQ(console.byteAt(3, 20), 187);
  for (int row = 4; row <= 6; ++row) {
    EXPECT_EQ(console.byteAt(row, 10), 186);
    EXPECT_EQ(console.byteAt(row, 20), 186);
    EXPECT_EQ(console.text(row, 11, 9), std::string(9, '.'));  // inside untouched
    EXPECT_EQ(console.attr(row, 11), 0x07);
  }
  EXPECT_EQ(console.byteAt(7, 10), 200);
  EXPECT_EQ(console.text(7, 11, 9), std::string(9, static_cast<char>(205)));
  EXPECT_EQ(console.byteAt(7, 20), 188);
  EXPECT_EQ(console.attr(7, 20), 0x1F);
  EXPECT_EQ(console.byteAt(2, 10), '.');
  EXPECT_EQ(console.byteAt(3, 21), '.');
}

TEST_F(ScreenServices, FrameStylesAndTheirCharacters) {
  // Style 42 has no set of line characters: the number itself serves as the character for edges
  // and corners alike.
  struct Case {
    int style;
    int horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {{1, 196, 179, 218, 191, 192, 217}, {3, 205, 179, 213, 184, 212, 190},
               {4, 196, 186, 214, 183, 211, 189}, {42, 42, 42, 42, 42, 42, 42}};
  for (const Case& c : cases) {
    screen.drawFrame({1, 1, 3, 3}, c.style, kKeepAttr);
    EXPECT_EQ(console.byteAt(1, 2), c.horizontal) << c.style;
    EXPECT_EQ(console.byteAt(2, 1), c.vertical) << c.style;
    EXPECT_EQ(console.byteAt(1, 1), c.topLeft) << c.style;
    EXPECT_EQ(console.byteAt(1, 3), c.topRight) << c.style;
    EXPECT_EQ(console.byteAt(3, 1), c.bottomLeft) << c.style;
    EXPECT_EQ(console.byteAt(3, 3), c.bottomRight) << c.style;
  }
}

TEST_F(ScreenServices, WriteAtCursorKeepsOrSetsTheColoursAndLeavesTheCursor) {
  fillWith('.', 0x4C);
  console.setCursor({5, 10, true, 6, 7});
  // 255 and kKeepAttr both leave attribute 0x4C. As the cursor stays at column 10, each write
  // starts there again: "abc", then "XYc", then "ZYc".
  screen.writeAtCursor("abc", 255);
  EXPECT_EQ(console.text(5, 10, 3), "abc");
  EXPECT_EQ(console.attr(5, 11), 0x4C);
  screen.writeAtCursor("XY", kKeepAttr);
  EXPECT_EQ(console.attr(5, 10), 0x4C);
  screen.writeAtCursor("Z", 0x1E);
  EXPECT_EQ(console.cell(5, 10), (Cell{'Z', 0x1E}));
  EXPECT_EQ(console.cursor(), (CursorState{5, 10, true, 6, 7}));
  // Text that would run past the right edge is dropped, not wrapped.
  console.setCursor({5, 79, true, 6, 7});
  screen.writeAtCursor("123", 0x1E);
  EXPECT_EQ(console.text(5, 79, 2), "12");
  EXPECT_EQ(console.byteAt(6, 1), '.');
}

TEST_F(ScreenServices, ScrollingMovesRowsAndBlanksTheFreedOnesKeepingTheirColours) {
  // Each row gets its own letter and its row number as attribute, so a moved cell shows where it
  // came from: row 5 holds 'F' with attribute 5.
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col)
      console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>('A' + row)), static_cast<std::uint8_t>(row)});
  // Rows 6 to 10 move to 5 to 9 with their attributes. Row 10 becomes blank but keeps attribute
  // 10.
  screen.scrollRegionUp({5, 1, 10, 80}, 1);
  for (int row = 5; row <= 9; ++row) EXPECT_EQ(console.cell(row, 40), (Cell{cp437::toUnicode(static_cast<std::uint8_t>('A' + row + 1)), static_cast<std::uint8_t>(row + 1)}));
  EXPECT_EQ(console.cell(10, 40), (Cell{' ', 10}));
  EXPECT_EQ(console.byteAt(11, 40), 'A' + 11);

  // Only columns 3 to 5 move: row 12 goes to 13 and 13 to 14, the old row 14 is lost, and row 12
  // is blanked in its own colour.
  screen.scrollRegionDown({12, 3, 14, 5}, 1);
  EXPECT_EQ(console.cell(12, 4), (Cell{' ', 12}));
  EXPECT_EQ(console.byteAt(13, 4), 'A' + 12);
  EXPECT_EQ(console.byteAt(14, 4), 'A' + 13);
  EXPECT_EQ(console.byteAt(13, 6), 'A' + 13);  // outside the rectangle

  // A scroll by zero rows must change nothing; it is not a request to clear the region.
  ScreenBuffer before;
  screen.saveScreen(kWholeScreen, before);
  screen.scrollRegionUp({1, 1, 25, 80}, 0);
  ScreenBuffer after;
  screen.saveScreen(kWholeScreen, after);
  EXPECT_EQ(before, after);
}

TEST_F(ScreenServices, SaveRestoreFillAndPaint) {
  fillWith('q', 0x07);
  ScreenBuffer saved;
  screen.saveScreen({2, 2, 3, 4}, saved);
  ASSERT_EQ(saved.size(), 6u);
  screen.fillRegion({2, 2, 3, 4}, 0x30);
  EXPECT_EQ(console.cell(3, 4), (Cell{' ', 0x30}));
  screen.paintRegion({2, 2, 2, 3}, 0x41);
  EXPECT_EQ(console.cell(2, 3), (Cell{' ', 0x41}));
  // One restore has to undo both the fill and the paint, since the buffer was taken before either.
  screen.restoreScreen({2, 2, 3, 4}, saved);
  EXPECT_EQ(console.cell(2, 3), (Cell{'q', 0x07}));
  EXPECT_EQ(console.cell(3, 4), (Cell{'q', 0x07}));
}

TEST_F(ScreenServices, WaitTicksLetsTheTimerTick) {
  long long start = console.ticks();
  screen.waitTicks(4);
  EXPECT_GE(console.ticks() - start, 4);
  // A key waiting to be read does not shorten the wait, and stays queued.
  console.key('x');
  start = console.ticks();
  screen.waitTicks(3);
  EXPECT_GE(console.ticks() - start, 3);
  EXPECT_TRUE(console.keyPending());
  // Zero and negative counts must return without sleeping at all, so the clock is compared for
  // equality rather than with a bound.
  long long now = console.now();
  screen.waitTicks(0);
  screen.waitTicks(-3);
  EXPECT_EQ(console.now(), now);
}

// GoogleTest builds a fresh fixture for each test, so no handle or last error carries over from
// one to the next.
class FileServices : public ::testing::Test {
 protected:
  std::string path(const std::string& name) { return (dir.path() / name).string(); }
  test::TempDir dir;
  ViewerFiles files;
};

TEST_F(FileServices, OpenFailuresGiveTheirNumbers) {
  dir.write("doc.bin", "0123456789");
  // The 65-character name does not exist either, so BadName shows that names are checked before
  // the lookup. The bad modes use an existing file, which leaves the mode as the cause. POSIX open
  // reports ENOENT for a missing file and a missing folder alike, so telling them apart takes an
  // extra step.
  struct Case {
    std::string name;
    int access, sharing;
    FileError error;
  } cases[] = {
      {"", 0, 4, FileError::BadName},
      {std::string(65, 'a'), 0, 4, FileError::BadName},
      {path("doc.bin"), 3, 4, FileError::BadMode},
      {path("doc.bin"), 0, 5, FileError::BadMode},
      {path("doc.bin"), -1, 0, FileError::BadMode},
      {path("missing.bin"), 0, 4, FileError::FileNotFound},
      {path("nofolder/doc.bin"), 0, 4, FileError::PathNotFound},
      {dir.path().string(), 0, 4, FileError::AccessDenied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.openFile(c.name, c.access, c.sharing), -1) << c.name;
    EXPECT_EQ(files.lastFileError(), c.error) << c.name;
  }
  // A successful open also clears the error left by the last failed case. Handles start at 5
  // because 0 to 4 are the standard ones.
  EXPECT_GE(files.openFile(path("doc.bin"), 0, 4), 5);
  EXPECT_EQ(files.lastFileError(), FileError::None);
}

TEST_F(FileServices, DenyingOthersIsASharingViolationForTheSecondOpener) {
  dir.write("shared.bin", "abc");
  ASSERT_GE(files.openFile(path("shared.bin"), kAccessRead, kShareDenyAll), 5);
  ViewerFiles other;
  EXPECT_EQ(other.openFile(path("shared.bin"), kAccessRead, kShareDenyWrite), -1);
  EXPECT_EQ(other.lastFileError(), FileError::SharingViolation);
  // An opener that denies nothing gets in even while the deny-all handle is open.
  EXPECT_GE(other.openFile(path("shared.bin"), kAccessRead, kShareDenyNone), 5);
}

TEST_F(FileServices, ReadsSeeksSizesAndPositions) {
  dir.write("doc.bin", "0123456789");
  int handle = files.openFile(path("doc.bin"), kAccessRead, kShareDenyNone);
  ASSERT_GE(handle, 5);
  std::uint8_t buffer[8] = {};
  ASSERT_TRUE(files.seekFile(handle, 3));
  EXPECT_EQ(files.readBytes(handle, 4, buffer), 4u);
  EXPECT_EQ(std::string(buffer, buffer + 4), "3456");
  EXPECT_EQ(files.filePosition(handle), 7);
  EXPECT_EQ(files.fileSize(handle), 10);
  EXPECT_EQ(files.filePosition(handle), 7);  // the size leaves the position

  // Three bytes are left from position 7, so a request for eight delivers those three and reports
  // ShortRead.
  EXPECT_EQ(files.readBytes(handle, 8, buffer), 3u);
  EXPECT_EQ(files.lastFileError(), FileError::ShortRead);
  EXPECT_EQ(std::string(buffer, buffer + 3), "789");
  // A count of 0 comes back for an empty request as well as for a closed handle; lastFileError
  // tells them apart.
  EXPECT_EQ(files.readBytes(handle, 0, buffer), 0u);
  EXPECT_EQ(files.lastFileError(), FileError::NothingToRead);
  EXPECT_FALSE(files.seekFile(handle, -1));
  EXPECT_NE(files.lastFileError(), FileError::None);
  EXPECT_TRUE(files.seekFile(handle, 0));
  EXPECT_EQ(files.lastFileError(), FileError::None);

  files.closeFile(handle);
  EXPECT_EQ(files.lastFileError(), FileError::None);
  EXPECT_EQ(files.readBytes(handle, 1, buffer), 0u);
  EXPECT_EQ(files.lastFileError(), FileError::InvalidHandle);
}

TEST_F(FileServices, StandardHandlesAreNeitherClosedNorSought) {
  for (int handle = 0; handle <= 4; ++handle) {
    files.closeFile(handle);
    EXPECT_EQ(files.lastFileError(), FileError::InvalidHandle);
  }
  EXPECT_FALSE(files.seekFile(0, 0));
  EXPECT_EQ(files.lastFileError(), FileError::InvalidHandle);
  // Handle 77 was never opened. The answer is -1 because 0 is a valid size and position.
  EXPECT_EQ(files.fileSize(77), -1);
  EXPECT_EQ(files.filePosition(77), -1);
  struct stat status {};
  // fstat succeeds only on an open descriptor, so closeFile(1) did not pass the number on to the
  // system.
  EXPECT_EQ(::fstat(1, &status), 0);  // standard output still open
}

TEST(FileErrorMapping, SystemErrorsMapToTheTable) {
  // EWOULDBLOCK is what a refused non-blocking lock reports, hence the sharing violation.
  // EOVERFLOW has no entry of its own and checks the fallback.
  struct Case {
    int errorNumber;
    FileError error;
  } cases[] = {{EMFILE, FileError::TooManyFiles}, {EACCES, FileError::AccessDenied},
               {EBADF, FileError::InvalidHandle}, {EXDEV, FileError::NotSameDevice},
               {EROFS, FileError::WriteProtected}, {ENXIO, FileError::NoSuchUnit},
               {ENOMEDIUM, FileError::DriveNotReady}, {EMEDIUMTYPE, FileError::UnknownMedium},
               {EIO, FileError::DeviceError}, {ENOLCK, FileError::LockViolation},
               {EWOULDBLOCK, FileError::SharingViolation}, {ENOTDIR, FileError::PathNotFound},
               {EOVERFLOW, FileError::OtherError}};
  for (const Case& c : cases) EXPECT_EQ(fileErrorForErrno(c.errorNumber), c.error) << c.errorNumber;
}

}  // namespace
}  // namespace lyra
