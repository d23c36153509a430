// The reader's keys: link selection, scrolling, hot keys, following links,
// paging and the history of recorded positions.

#include <gtest/gtest.h>

#include "support/DocumentWriter.h"
#include "support/ProgramHarness.h"
#include "viewer/ViewerKeys.h"

namespace lyra {
namespace {

using test::DocumentPlan;
using test::PagePlan;

// --- key logic on a state of its own --------------------------------------

class KeyLogic : public ::testing::Test {
 protected:
  KeyLogic() {
    state.page = 3;
    state.lastPage = 3;
    state.textRows = 5;
    state.pageLines = 12;
    state.topLine = 1;
    state.shownTopLine = 1;
  }
  // Links at (line, column), in reading order.
  void setLinks(std::initializer_list<std::pair<int, int>> places, std::string hotKeys = {}) {
    int n = 0;
    for (auto [line, column] : places) {
      ++n;
      links[n] = LinkRecord{static_cast<std::int16_t>(line), static_cast<std::int16_t>(column), 1, 3,
                            static_cast<std::uint8_t>(n <= static_cast<int>(hotKeys.size()) ? hotKeys[n - 1] : 0)};
    }
    state.pageLinks = n;
  }
  void press(int key) {
    state.key = key;
    handleViewerKey(screen, files, state, links, history);
    // What the next draw does: the selection and the top line are now shown.
    state.shownLink = state.currentLink;
    state.shownTopLine = state.topLine;
  }
  VirtualConsole console;
  ViewerScreen screen{console};
  ViewerFiles files;
  ViewerState state;
  LinkList links{};
  History history{};
};

TEST_F(KeyLogic, LeftRightTabAndShiftTabStepWithinTheLinks) {
  setLinks({{1, 1}, {2, 1}, {3, 1}});
  state.currentLink = 3;
  for (int key : {kViewerRight, kViewerTab, kViewerSpace}) {
    press(key);
    EXPECT_EQ(state.currentLink, 3) << key;
  }
  press(kViewerLeft);
  EXPECT_EQ(state.currentLink, 2);
  press(kViewerShiftTab);
  EXPECT_EQ(state.currentLink, 1);
  press(kViewerShiftTab);
  EXPECT_EQ(state.currentLink, 1);
  press(kViewerTab);
  EXPECT_EQ(state.currentLink, 2);
  for (int key : {-104, 0, int{'Q'}, -59}) {  // Alt+F1, no key, others
    press(key);
    EXPECT_EQ(state.currentLink, 2) << key;
    EXPECT_EQ(state.topLine, 1) << key;
    EXPECT_EQ(state.page, 3) << key;
  }
}

TEST_F(KeyLogic, DownOnTheLastLinkAndUpOnTheFirstScrollOneLine) {
  setLinks({{2, 1}, {4, 1}});
  state.currentLink = state.shownLink = 2;
  press(kViewerDown);
  EXPECT_EQ(state.currentLink, 2);
  EXPECT_EQ(state.topLine, 2);
  for (int i = 0; i < 10; ++i) press(kViewerDown);
  EXPECT_EQ(state.topLine, 8);  // the last line is at the bottom

  state.topLine = state.shownTopLine = 2;
  state.currentLink = state.shownLink = 1;
  press(kViewerUp);
  EXPECT_EQ(state.currentLink, 1);
  EXPECT_EQ(state.topLine, 1);
  press(kViewerUp);
  EXPECT_EQ(state.topLine, 1);
}

TEST_F(KeyLogic, UpWithNothingSelectedSelectsTheFirstLink) {
  setLinks({{1, 1}, {3, 1}});
  state.topLine = state.shownTopLine = 2;
  state.currentLink = state.shownLink = 0;
  press(kViewerUp);
  EXPECT_EQ(state.currentLink, 1);
  EXPECT_EQ(state.topLine, 1);  // link 1 was above the window
}

TEST_F(KeyLogic, NearestLinkWalksInReadingOrder) {
  struct Case {
    std::vector<std::pair<int, int>> places;
    int from, direction, expected;
  } cases[] = {
      {{{1, 1}, {2, 10}, {2, 20}, {3, 5}}, 1, +1, 2},
      {{{1, 1}, {2, 10}, {2, 20}, {3, 5}}, 4, -1, 2},
      {{{1, 10}, {2, 5}, {2, 15}}, 1, +1, 3},          // a tie at the last link keeps the last
      {{{1, 10}, {2, 5}, {2, 15}, {3, 1}}, 1, +1, 2},  // a tie before farther links keeps the first
      {{{1, 1}, {5, 1}}, 1, +1, 2},
      {{{1, 1}, {5, 1}}, 2, +1, 2},                     // already the last
  };
  for (const Case& c : cases) {
    int n = 0;
    for (auto [line, column] : c.places)
      links[++n] = LinkRecord{static_cast<std::int16_t>(line), static_cast<std::int16_t>(column), 1, 1, 0};
    state.pageLinks = n;
    state.currentLink = c.from;
    nearestLink(state, c.direction, links);
    EXPECT_EQ(state.currentLink, c.expected) << c.from << " " << c.direction << " of " << n;
  }
}

TEST_F(KeyLogic, HotKeysCycleThroughTheLinksWithThatKey) {
  setLinks({{1, 1}, {2, 1}, {9, 1}}, "ABA");
  press('A');
  EXPECT_EQ(state.currentLink, 1);
  press('A');
  EXPECT_EQ(state.currentLink, 3);
  EXPECT_EQ(state.topLine, 5);  // scrolled so that line 9 is the window's last
  press('A');
  EXPECT_EQ(state.currentLink, 1);
  EXPECT_EQ(state.topLine, 1);
  press('Z');
  EXPECT_EQ(state.currentLink, 1);

  state.currentLink = state.shownLink = 0;
  press('Z');
  EXPECT_EQ(state.currentLink, 0);
  EXPECT_EQ(state.topLine, 1);
}

TEST_F(KeyLogic, HistoryKeepsTheNewest64Positions) {
  for (int i = 1; i <= 65; ++i) {
    history[0] = {i, i % 7, i % 5};
    pushHistory(state, history);
  }
  EXPECT_EQ(state.historyDepth, 64);
  EXPECT_EQ(history[1].page, 2);
  EXPECT_EQ(history[64].page, 65);
  popHistory(state, history);
  EXPECT_EQ(history[0], (HistoryEntry{65, 65 % 7, 0}));
  EXPECT_EQ(state.historyDepth, 63);
  EXPECT_EQ(history[64].page, 65);  // popped entries stay in their slots
}

TEST_F(KeyLogic, HomeBeforeAnythingWasRecordedAndEnterWithoutSelectionDoNothing) {
  setLinks({{1, 1}});
  state.currentLink = state.shownLink = 0;
  press(kViewerHome);
  press(kViewerEnter);
  EXPECT_EQ(state.page, 3);
  EXPECT_EQ(state.lastPage, 3);
  EXPECT_EQ(state.historyDepth, 0);
}

TEST_F(KeyLogic, PgUpAtTheTopWithEmptyHistoryDoesNothing) {
  setLinks({{1, 1}});
  state.currentLink = state.shownLink = 1;
  press(kViewerPgUp);
  EXPECT_EQ(state.page, 3);
  EXPECT_EQ(state.lastPage, 3);
  EXPECT_EQ(state.topLine, 1);
}

TEST(ViewerKeyReading, CodesOfOrdinaryAndExtendedKeys) {
  VirtualConsole console;
  console.key('a').key('Z').key(27).extended(72).extended(15).extended(104);
  for (int expected : {65, 90, 27, -72, -15, -104}) EXPECT_EQ(readViewerKey(console), expected);
  EXPECT_EQ(readViewerKey(console), kViewerNoKey);
}

// --- pages, links and history in a running viewer -------------------------

// Eight pages of 12 lines in windows of 5 rows. Line 1 of page k reads
// "Page k next back"; "next" (hot key N) leads to page k + 1, "back" (hot
// key B) back along the history; line 8 holds another "next" link. Page 7
// records the page before it; page 8 continues on the next page, which
// does not exist.
DocumentPlan book() {
  DocumentPlan plan;
  for (int k = 1; k <= 8; ++k) {
    PagePlan page;
    page.frameLeft = 5;
    page.frameTop = 3;
    page.textRows = 5;
    page.defaultLink = 1;
    page.historyMode = k == 7 ? 2 : 1;
    page.hasNextPage = k == 8 ? 1 : 0;
    page.line("Page " + std::to_string(k) + " next back");
    for (int i = 2; i <= 12; ++i) page.line("p" + std::to_string(k) + " line " + std::to_string(i));
    page.link(1, 8, k + 1, 3, 'N');
    page.link(1, 13, 11, 3, 'B');
    page.link(8, 1, k == 8 ? 10 : k + 1, 2, 'N');
    plan.pages.push_back(page);
  }
  plan.jumpTargets = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2};
  return plan;
}

class Navigation : public ::testing::Test {
 protected:
  test::ViewResult view(int startPage = 1) {
    return test::viewDocument(*h.program, test::installDocument(h.dataDir, book()), startPage);
  }
  std::string firstRow() { return h.console.text(4, 6, 12); }
  bool upMarkShown() { return h.console.byteAt(3, 33) == 0x1E; }  // R - 3, R = 36
  test::ProgramHarness h;
};

TEST_F(Navigation, LinksRecordPagesAndThePageShowsTheUpMark) {
  h.console.key('\r').key('\r').key('\r');  // pages 2, 3, 4
  ASSERT_TRUE(view().stillOpen);
  EXPECT_EQ(firstRow(), "Page 4 next ");
  EXPECT_TRUE(upMarkShown());
}

TEST_F(Navigation, PgUpAtTheTopGoesBackUntilTheHistoryIsEmpty) {
  h.console.key('\r').key('\r').key('\r');  // pages 2, 3, 4
  h.console.extended(73).extended(73).extended(73).extended(73);  // 3, 2, 1, then nothing
  ASSERT_TRUE(view().stillOpen);
  EXPECT_EQ(firstRow(), "Page 1 next ");
  EXPECT_FALSE(upMarkShown());
}

TEST_F(Navigation, HomeWithThreeRecordedPositionsShowsTheOldestAndEmptiesTheHistory) {
  h.console.key('\r').key('\r').key('\r').extended(71);
  h.console.key('b').key('\r');  // a back link with an empty history goes nowhere
  ASSERT_TRUE(view().stillOpen);
  EXPECT_EQ(firstRow(), "Page 1 next ");
  EXPECT_FALSE(upMarkShown());
}

TEST_F(Navigation, APageThatRecordsThePageBeforeIt) {
  // On page 7: PgDn shows lines 6..10 and selects the "next" on line 8,
  // which leads to page 8; there the back link returns to page 6 with page
  // 7's top line and link.
  h.console.extended(81).key('\r').key('B').key('\r');
  ASSERT_TRUE(view(7).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 10), "p6 line 6 ");
  EXPECT_EQ(h.console.attr(6, 6), 0x70);  // link 3 on line 8, selected
  EXPECT_EQ(h.console.cursor().row, 6);
  EXPECT_FALSE(upMarkShown());
}

// Page 1 records "the page before it" and has `links` links (hot keys A, B,
// C...) to page 2; page 2 has three links, all back along the history.
DocumentPlan recordsPageBefore(int links) {
  DocumentPlan plan;
  PagePlan first;
  first.historyMode = 2;
  first.line("one  A B C");
  for (int i = 0; i < links; ++i) first.link(1, 6 + 2 * i, 1, 0, static_cast<char>('A' + i));
  PagePlan second;
  second.historyMode = 2;
  second.defaultLink = 1;
  second.line("two  A B C");
  for (int i = 0; i < 3; ++i) second.link(1, 6 + 2 * i, 2, 0, static_cast<char>('A' + i));
  plan.pages = {first, second};
  plan.jumpTargets = {2, -2};
  return plan;
}

TEST_F(Navigation, GoingBackToARecordedPageZeroShowsPageOne) {
  h.console.key('C').key('\r').key('\r');  // page 1 records "page 0" with link 3
  ASSERT_TRUE(test::viewDocument(*h.program, test::installDocument(h.dataDir, recordsPageBefore(3))).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 3), "one");
  EXPECT_EQ(h.console.attr(4, 11 + 4), 0x70);  // link 3 selected again
  EXPECT_EQ(h.console.cursor().col, 11 + 5);
}

TEST_F(Navigation, ARestoredLinkThePageDoesNotHaveSelectsNothing) {
  // Page 2 records page 1 with its own link 3; page 1 has one link only.
  DocumentPlan plan = recordsPageBefore(1);
  for (LinkRecord& link : plan.pages[1].links) link.jumpNo = 3;
  PagePlan third;
  third.defaultLink = 1;
  third.line("back").link(1, 1, 2, 3, 'B');
  plan.pages.push_back(third);
  plan.jumpTargets.push_back(3);
  h.console.key('C').key('\r').key('\r');
  ASSERT_TRUE(test::viewDocument(*h.program, test::installDocument(h.dataDir, plan), 2).stillOpen);
  EXPECT_EQ(h.console.text(4, 6, 3), "one");
  EXPECT_EQ(h.console.attr(4, 11), 0x17);  // link 1 not highlighted
  EXPECT_FALSE(h.console.cursor().visible);
}

TEST_F(Navigation, PastTheLastPageComesPageOne) {
  struct Case {
    std::vector<int> scans;  // extended keys; 0 stands for Enter
  } cases[] = {{{81, 81, 81}}, {{81, 0}}};  // PgDn at the bottom; a jump of -1
  for (const Case& c : cases) {
    test::ProgramHarness run;
    for (int scan : c.scans) scan ? run.console.extended(scan) : run.console.key('\r');
    ASSERT_TRUE(test::viewDocument(*run.program, test::installDocument(run.dataDir, book()), 8).stillOpen);
    EXPECT_EQ(run.console.text(4, 6, 7), "Page 1 ");
  }
}

TEST_F(Navigation, FollowingALinkFlashesItFourTicks) {
  // Keys typed ahead of the flash wait for it; they do not cut it short.
  for (int typedAhead : {0, 1, 3}) {
    test::ProgramHarness run;
    run.console.key('\r');
    for (int i = 0; i < typedAhead; ++i) run.console.extended(104);  // Alt+F1 does nothing
    long long before = run.console.now();
    ASSERT_TRUE(test::viewDocument(*run.program, test::installDocument(run.dataDir, book())).stillOpen);
    EXPECT_GE(run.console.now() - before, 4 * 10000 / 182) << typedAhead;
    EXPECT_EQ(run.console.text(4, 6, 12), "Page 2 next ") << typedAhead;
  }
}

// A console that notes the attribute of one cell at every timed sleep, to
// see the flash step by step.
class FlashWatcher : public VirtualConsole {
 public:
  void sleepFor(int ms) override {
    seen.push_back(attr(4, 13));
    VirtualConsole::sleepFor(ms);
  }
  std::vector<int> seen;
};

TEST(LinkFlash, ShowsLinkSelectedLinkSelected) {
  FlashWatcher console;
  PosixFileSystem files;
  UnavailablePrinter printer;
  test::TempDir data;
  Program program(Platform{console, files, printer, data.path().string()});
  console.key('\r').key(27);  // Esc typed ahead: the flash still runs its course
  test::viewDocument(program, test::installDocument(data, book()));
  // Page 1's link "next" starts at screen column 5 + 8.
  ASSERT_GE(console.seen.size(), 4u);
  EXPECT_EQ(std::vector<int>(console.seen.begin(), console.seen.begin() + 4),
            (std::vector<int>{0x1E, 0x70, 0x1E, 0x70}));
}

}  // namespace
}  // namespace lyra
