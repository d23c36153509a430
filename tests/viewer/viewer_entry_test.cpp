// Viewer entry and page loading: the status values, the screen and cursor
// left or put back as they were, the open modes, windows placed at the
// cursor, overlaid pages and the caller's colours.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/Cp437.h"
#include "support/DocumentWriter.h"
#include "support/ProgramHarness.h"
#include "viewer/Viewer.h"
#include "viewer/ViewerState.h"

namespace lyra {
namespace {

using test::DocumentPlan;
using test::PagePlan;

DocumentPlan pages(int count) {
  DocumentPlan plan;
  for (int k = 1; k <= count; ++k) {
    PagePlan page;
    page.line("Page " + std::to_string(k));
    page.frameLeft = 2 + 3 * k;
    page.hasNextPage = k < count ? 1 : 0;
    plan.pages.push_back(page);
  }
  return plan;
}

class ViewerEntry : public ::testing::Test {
 protected:
  ViewerEntry() { paintBackground(); }
  // A screen of letters, so that what the viewer leaves or puts back shows.
  void paintBackground() {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col)
        h.console.setCell(row, col, Cell{cp437::toUnicode(static_cast<std::uint8_t>('a' + (row + col) % 26)), 0x07});
    h.console.setCursor(CursorState{7, 9, true, 6, 7});
    screenAtStart = cells(h.console);
    cursorAtStart = h.console.cursor();
  }
  static std::vector<Cell> cells(const ConsoleDevice& console) {
    std::vector<Cell> all;
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col) all.push_back(console.cell(row, col));
    return all;
  }
  bool screenAsAtStart() {
    return cells(h.console) == screenAtStart && h.console.cursor() == cursorAtStart;
  }
  std::string install(const DocumentPlan& plan) { return test::installDocument(h.dataDir, plan); }
  test::ProgramHarness h;
  std::vector<Cell> screenAtStart;
  CursorState cursorAtStart;
};

TEST_F(ViewerEntry, RefusedOpensLeaveTheScreenUntouched) {
  DocumentPlan old = pages(2);
  old.formatVersion = 199;
  DocumentPlan unmarked = pages(2);
  unmarked.formatMark = 0x1234;
  struct Case {
    std::string path;
    int startPage;
    int status;
  } cases[] = {
      {(h.dataDir.path() / "missing.EXE").string(), 1, 53},
      {test::installDocument(h.dataDir, pages(2), "two.EXE"), 0, kStatusBadStartPage},
      {test::installDocument(h.dataDir, pages(2), "two.EXE"), 3, kStatusBadStartPage},
      {test::installDocument(h.dataDir, old, "old.EXE"), 1, kStatusNotDocument},
      {test::installDocument(h.dataDir, unmarked, "unmarked.EXE"), 1, kStatusNotDocument},
      {test::installDocument(h.dataDir, old, "old.EXE"), 0, kStatusNotDocument},
      {test::installDocument(h.dataDir, old, "old.EXE"), 9, kStatusNotDocument},
  };
  h.console.key(27);
  for (const Case& c : cases) {
    test::ViewResult result = test::viewDocument(*h.program, c.path, c.startPage);
    EXPECT_EQ(result.status, c.status) << c.path << " page " << c.startPage;
    EXPECT_FALSE(result.stillOpen);
    EXPECT_TRUE(screenAsAtStart()) << c.path;
  }
  EXPECT_FALSE(h.console.scriptDone());  // no key was read
}

TEST_F(ViewerEntry, VersionTwoHundredIsShownAndEscPutsEverythingBack) {
  h.console.key(27);
  test::ViewResult result = test::viewDocument(*h.program, install(pages(2)), 1, kOpenShared);
  EXPECT_FALSE(result.stillOpen);
  EXPECT_EQ(result.status, kOpenShared);  // a normal end leaves the caller's value
  EXPECT_TRUE(screenAsAtStart());

  int status = 5;
  h.console.key(27);
  showDocument(*h.program, install(pages(2)), 1, status);
  EXPECT_EQ(status, 5);
  EXPECT_TRUE(screenAsAtStart());
}

TEST_F(ViewerEntry, AStartPageBelowOneShowsThePageOne) {
  ASSERT_TRUE(test::viewDocument(*h.program, install(pages(2)), -3).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 6), "Page 1");
}

TEST_F(ViewerEntry, DocumentAfterOtherContentIsFoundThroughItsTrailer) {
  DocumentPlan plan = pages(2);
  plan.prefix = std::string(5000, '\x90');
  ASSERT_TRUE(test::viewDocument(*h.program, install(plan), 2).stillOpen);
  EXPECT_EQ(h.console.text(4, 9, 6), "Page 2");
}

TEST_F(ViewerEntry, AnInvalidPageEndsTheViewerWithTheScreenPutBack) {
  DocumentPlan plan = pages(2);
  plan.pages[1].overlay = 2;
  h.console.extended(81);  // PgDn to page 2
  test::ViewResult result = test::viewDocument(*h.program, install(plan));
  EXPECT_FALSE(result.stillOpen);
  EXPECT_EQ(result.status, kStatusBadPage);
  EXPECT_TRUE(screenAsAtStart());
}

TEST_F(ViewerEntry, PgDnPastTheLastPageShowsPageOne) {
  DocumentPlan plan = pages(2);
  plan.pages[1].hasNextPage = 1;
  h.console.extended(81).extended(81);
  ASSERT_TRUE(test::viewDocument(*h.program, install(plan)).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 6), "Page 1");
  EXPECT_EQ(h.console.byteAt(4, 38), 'a' + (4 + 38) % 26);  // page 2's window was cleared away
}

TEST_F(ViewerEntry, OverlaidPagesStayUntilAPageWithoutOverlay) {
  DocumentPlan plan = pages(3);
  plan.pages[1].overlay = 1;
  plan.pages[1].frameTop = 15;
  h.console.extended(81);
  ASSERT_TRUE(test::viewDocument(*h.program, install(plan)).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 6), "Page 1");
  EXPECT_EQ(h.console.text(16, 9, 6), "Page 2");

  paintBackground();  // the viewer that was left open did not put it back
  h.console.extended(81).extended(81);
  ASSERT_TRUE(test::viewDocument(*h.program, install(plan)).stillOpen);
  EXPECT_EQ(h.console.text(4, 12, 6), "Page 3");
  EXPECT_EQ(h.console.byteAt(4, 11), 186);  // page 3's frame
  EXPECT_EQ(h.console.byteAt(16, 9), 'a' + (16 + 9) % 26);
  EXPECT_EQ(h.console.byteAt(4, 5), 'a' + (4 + 5) % 26);
}

TEST_F(ViewerEntry, WindowsAtTheCursorStayOnTheScreen) {
  DocumentPlan plan;
  PagePlan page;
  page.textRows = 10;
  page.textCols = 70;
  page.frameStyle = -1;
  page.line("here");
  plan.pages = {page};
  h.console.setCursor(CursorState{20, 30, true, 6, 7});
  test::ViewResult result =
      test::viewDocumentWithColors(*h.program, install(plan), {1, 0, 0, 0, 0});
  ASSERT_TRUE(result.stillOpen);
  // Rows 13..24 and the shadow on row 25; columns 7..78 and the shadow to 80.
  EXPECT_EQ(h.console.cell(13, 7), (Cell{cp437::toUnicode(218), 0x1F}));
  EXPECT_EQ(h.console.cell(24, 78), (Cell{cp437::toUnicode(217), 0x1F}));
  EXPECT_EQ(h.console.attr(25, 80), 8);
  EXPECT_EQ(h.console.text(14, 8, 4), "here");
}

// The superuser may open any file for writing; the read-only case needs an
// ordinary user for the time of the open.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : active_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
  ~AsOrdinaryUser() {
    if (active_ && ::seteuid(0) != 0) std::abort();
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  bool active_;
};

TEST_F(ViewerEntry, SharedOpenReadsAReadOnlyDocumentThatReadWriteCannotOpen) {
  std::string path = install(pages(1));
  ::chmod(h.dataDir.path().c_str(), 0755);
  ::chmod(path.c_str(), 0444);
  test::ViewResult readWrite, shared;
  h.console.key(27);
  {
    AsOrdinaryUser user;
    readWrite = test::viewDocument(*h.program, path, 1, 0);
    shared = test::viewDocument(*h.program, path, 1, kOpenShared);
  }
  EXPECT_EQ(readWrite.status, 75);
  EXPECT_EQ(shared.status, kOpenShared);
  EXPECT_TRUE(h.console.scriptDone());
  EXPECT_TRUE(screenAsAtStart());
}

TEST_F(ViewerEntry, CallerColoursApplyToEveryPage) {
  DocumentPlan plan = pages(2);
  plan.pages[1].frameAttr = 0x4E;
  plan.pages[1].textAttr = 0x2B;
  h.console.extended(81);
  ASSERT_TRUE(test::viewDocumentWithColors(*h.program, install(plan), {0, 7, 7, 15, 112}).stillOpen);
  EXPECT_EQ(h.console.cell(3, 8), (Cell{cp437::toUnicode(201), 7}));
  EXPECT_EQ(h.console.cell(4, 9), (Cell{'P', 7}));
  EXPECT_EQ(h.console.attr(5, 20), 7);
}

TEST_F(ViewerEntry, WaitsForKeysInsteadOfSpinning) {
  // A key that comes five seconds later: the viewer sleeps until it comes.
  h.console.wait(5000).key(27);
  int presentsBefore = h.console.presentCount();
  test::ViewResult result = test::viewDocument(*h.program, install(pages(1)));
  EXPECT_FALSE(result.stillOpen);
  EXPECT_LE(h.console.presentCount() - presentsBefore, 3);
  EXPECT_GE(h.console.now(), 5000);
}

// Damaged documents through the whole viewer: every byte of a small
// document flipped in turn, read with keys that load, scroll, follow links
// and go back. Whatever the damage, the viewer ends and leaves the screen
// as it found it (the sanitizer build also checks every table access).
TEST_F(ViewerEntry, DamagedDocumentsEndWithTheScreenPutBack) {
  DocumentPlan plan = pages(3);
  plan.pages[0].link(1, 1, 1, 3, 'P').link(1, 3, 2, 200, 'A');
  plan.pages[0].lines.push_back({std::string("\xC8\xFD\x05\xC4\xFF\x03\x00\x1F", 8), true});
  plan.pages[1].frameStyle = -4;
  for (int i = 0; i < 30; ++i) plan.pages[1].line("line " + std::to_string(i));
  plan.jumpTargets = {2, -1, -2};
  std::string good = test::writeDocument(plan);
  std::string path = (h.dataDir.path() / "damaged.EXE").string();
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string damaged = good;
    damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
    h.dataDir.write("damaged.EXE", damaged);
    VirtualConsole console;
    for (int row = 1; row <= kScreenRows; ++row)
      for (int col = 1; col <= kScreenCols; ++col) console.setCell(row, col, h.console.cell(row, col));
    console.setCursor(h.console.cursor());
    Program program(Platform{console, h.files, h.printer, h.dataDir.path().string()});
    console.key('\r').extended(80).extended(81).key('A').key('\r').extended(73).extended(71);
    console.key('\t').key('\r').extended(72).extended(81).extended(81).key(27);
    test::ViewResult result = test::viewDocument(program, path);
    ASSERT_FALSE(result.stillOpen) << "byte " << at;
    ASSERT_EQ(cells(console), screenAtStart) << "byte " << at;
    ASSERT_EQ(console.cursor(), cursorAtStart) << "byte " << at;
  }
}

}  // namespace
}  // namespace lyra
