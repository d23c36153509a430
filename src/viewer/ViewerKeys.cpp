/*
 * One key press becomes a change of the viewer state. handleViewerKey notes the current page in
 * lastPage, applyKey lets the key move the selection, the window or the page number, and
 * makePageMove then compares the two page numbers to see whether the page was left. Going back is
 * asked for by setting lastPage to -1; the page to show is known once the history is popped.
 * Positions enter and leave the history through slot 0. Following a link also reads its jump
 * record from the document file and flashes it on the screen.
 */
#include "viewer/ViewerKeys.h"

#include <cstdlib>

#include "console/Cp437.h"
#include "viewer/PageDisplay.h"

namespace lyra {

namespace {

// Even, so that a flash begun in the link's own colours ends in the selected ones; at one tick a
// step it lasts about 0.22 seconds.
constexpr int kFlashSteps = 4;
constexpr std::int64_t kFarAway = 0xFFFFFF;

bool currentLinkVisible(const ViewerState& state, const LinkList& links) {
  return isLinkVisible(state, linkAt(links, state.currentLink));
}

std::int64_t linkPosition(const LinkList& links, int number) {
  const LinkRecord& link = linkAt(links, number);
  return static_cast<std::int64_t>(link.linkLine) * 256 + link.linkColumn;
}

void requestBackMove(ViewerState& state) { state.lastPage = -1; }

void stepDown(ViewerState& state, const LinkList& links) {
  nearestLink(state, +1, links);
  bool scroll = state.currentLink == state.shownLink || !currentLinkVisible(state, links);
  if (scroll && state.topLine + state.textRows < state.pageLines + 1) ++state.topLine;
}

void stepUp(ViewerState& state, const LinkList& links) {
  nearestLink(state, -1, links);
  bool scroll = state.currentLink == state.shownLink || !currentLinkVisible(state, links);
  if (scroll && state.topLine > 1) --state.topLine;
}

void pageUp(ViewerState& state, const LinkList& links) {
  if (state.topLine > 1) {
    state.topLine -= state.textRows;  // drawing brings it back to 1
    if (state.pageLinks > 0) {
      if (state.currentLink == 0) state.currentLink = state.pageLinks;
      while (state.currentLink != 1 && !currentLinkVisible(state, links)) --state.currentLink;
    }
  } else if (state.historyDepth != 0) {
    requestBackMove(state);
  }
}

void pageDown(ViewerState& state, const LinkList& links) {
  // On 25 lines with 20 rows, topLine 1 gives 21 and scrolls; topLine 6 gives 26, past the end,
  // and turns the page if there is a next one.
  int next = state.topLine + state.textRows;
  if (next < state.pageLines + 1) {
    state.topLine = next;  // drawing brings it back to the last full window
    while (state.currentLink < state.pageLinks && !currentLinkVisible(state, links))
      ++state.currentLink;
  } else if (state.hasNextPage != 0) {
    ++state.page;
  }
}

void goHome(ViewerState& state) {
  // Before anything was recorded there is no oldest position to go to.
  if (!state.historyRecorded) return;
  // popHistory takes the entry at historyDepth, so a depth of 1 makes it take the oldest. Slot 1
  // still holds it when the depth had already fallen to 0, since popping erases nothing.
  requestBackMove(state);
  state.historyDepth = 1;
}

void selectByHotKey(ViewerState& state, const LinkList& links) {
  int count = state.pageLinks;
  if (count == 0) return;
  // A selected link is left out of its own search, so repeated presses go round the links sharing
  // a hot key.
  int tries = state.currentLink >= 1 ? count - 1 : count;
  for (int step = 1; step <= tries; ++step) {
    // Wraps after the last link: with 5 links and link 4 selected the order is 5, 1, 2, 3.
    int candidate = (state.currentLink + step - 1) % count + 1;
    if (linkAt(links, candidate).hotKey == state.key) {
      state.currentLink = candidate;
      break;
    }
  }
  if (state.currentLink == 0) return;
  int line = linkAt(links, state.currentLink).linkLine;
  if (line < state.topLine)
    state.topLine = line;
  else if (line > state.topLine + state.textRows - 1)
    state.topLine = line - state.textRows + 1;
}

// Shows link, selected, link, selected, one timer tick each.
void flashLink(ViewerScreen& screen, const ViewerState& state, const LinkRecord& link) {
  int flash = 0;
  for (int step = 0; step < kFlashSteps; ++step) {
    flash = flash == state.linkAttr ? state.selectedLinkAttr : state.linkAttr;
    paintLink(screen, state, link, flash);
    screen.waitTicks(1);
  }
}

void followLink(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
                const LinkList& links) {
  if (state.pageLinks == 0) return;
  // With no link selected there is no jump record to follow (link 0 would
  // name one before the jump table).
  if (state.currentLink < 1 || state.currentLink > state.pageLinks) return;
  const LinkRecord& link = linkAt(links, state.currentLink);
  ViewerFileSource source(files, state.fileHandle);
  JumpRecord jump = DocumentFile(source).readJumpRecord(state.document, link.jumpNo);
  flashLink(screen, state, link);
  if (jump.jumpTarget > 0)
    state.page = jump.jumpTarget;
  else if (jump.jumpTarget == kJumpNextPage)
    ++state.page;
  else if (jump.jumpTarget == kJumpBack && state.historyDepth != 0)
    requestBackMove(state);
}

void applyKey(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
              const LinkList& links) {
  switch (state.key) {
    case kViewerLeft:
    case kViewerShiftTab:
      if (state.currentLink > 1) --state.currentLink;
      return;
    case kViewerRight:
    case kViewerTab:
    case kViewerSpace:
      if (state.currentLink < state.pageLinks) ++state.currentLink;
      return;
    case kViewerEnter: followLink(screen, files, state, links); return;
    case kViewerDown: stepDown(state, links); return;
    case kViewerUp: stepUp(state, links); return;
    case kViewerPgUp: pageUp(state, links); return;
    case kViewerPgDn: pageDown(state, links); return;
    case kViewerHome: goHome(state); return;
    default:
      if (state.key >= kFirstHotKey && state.key <= kLastHotKey) selectByHotKey(state, links);
      return;
  }
}

void recordLeftPage(ViewerState& state, History& history) {
  switch (state.historyMode) {
    case 0: return;
    // Leaving page 7 records page 6 here, with the link and topLine of page 7.
    case 2: history[0] = {state.lastPage - 1, state.currentLink, state.topLine}; break;
    default: history[0] = {state.lastPage, state.currentLink, state.topLine}; break;
  }
  pushHistory(state, history);
}

void makePageMove(ViewerState& state, History& history) {
  if (state.lastPage == state.page) return;
  if (state.lastPage == -1) {
    popHistory(state, history);
    // A position recorded from page 1 by a page that records the one before
    // it names page 0; it is shown as page 1, and must be loaded as such.
    state.page = history[0].page < 1 ? 1 : history[0].page;
    state.currentLink = history[0].link;
    state.topLine = history[0].topLine;
  } else {
    recordLeftPage(state, history);
    state.resetPosition = true;
  }
  state.lastPage = 0;
}

}  // namespace

int readViewerKey(ConsoleDevice& device) {
  std::optional<RawKey> key = device.takeKey();
  if (!key) return kViewerNoKey;
  if (key->extended()) return -static_cast<int>(key->scan);
  // Hot keys are bytes of the document's code page; a character it lacks
  // is no key at all, as before the terminal refused it.
  int code = key->character < 0x80 ? static_cast<int>(key->character)
                                   : cp437::fromUnicode(key->character).value_or(kViewerNoKey);
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  return code;
}

void handleViewerKey(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
                     const LinkList& links, History& history) {
  // Must come before applyKey, which may overwrite lastPage with -1 or change page.
  state.lastPage = state.page;
  applyKey(screen, files, state, links);
  makePageMove(state, history);
}

void nearestLink(ViewerState& state, int direction, const LinkList& links) {
  if (state.pageLinks == 0) {
    state.shownLink = state.currentLink;  // so that the key scrolls
    return;
  }
  std::int64_t aim = linkPosition(links, state.currentLink) + direction * 256;
  int lastToTry = direction > 0 ? state.pageLinks : 1;
  // Going up with nothing selected picks link 1 and ends there.
  if (direction < 0 && state.currentLink == 0) state.currentLink = 1;
  if (state.currentLink == lastToTry) return;

  std::int64_t best = kFarAway;
  int bestLink = state.currentLink;
  for (;;) {
    state.currentLink += direction;
    std::int64_t distance = std::llabs(linkPosition(links, state.currentLink) - aim);
    if (distance < best) {
      best = distance;
      bestLink = state.currentLink;
    } else if (distance > best) {
      // The links only get farther from here on.
      state.currentLink = bestLink;
      return;
    }
    if (state.currentLink == lastToTry) return;
  }
}

void pushHistory(ViewerState& state, History& history) {
  if (state.historyDepth < kHistoryLimit) {
    ++state.historyDepth;
  } else {
    // Full: entries 2 to 64 move down one slot, the oldest drops out and the new one goes in slot
    // 64.
    for (int slot = 1; slot < kHistoryLimit; ++slot) history[slot] = history[slot + 1];
  }
  history[state.historyDepth] = history[0];
  state.historyRecorded = true;
}

void popHistory(ViewerState& state, History& history) {
  if (state.historyDepth <= 0) return;
  history[0] = history[state.historyDepth];
  --state.historyDepth;
}

}  // namespace lyra
