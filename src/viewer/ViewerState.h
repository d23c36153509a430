#pragma once
// What one call of the viewer knows: the document and page headers, the
// position in the document, what is on the screen, and the tables that
// live beside it (links, line starts, history, the saved screen).

#include <array>
#include <cstdint>

#include "viewer/DocumentFile.h"
#include "viewer/ViewerScreen.h"

namespace lyra {

// Reasons for ending besides the file services' error numbers.
constexpr int kStatusNotDocument = -1;
constexpr int kStatusBadStartPage = -2;
constexpr int kStatusBadPage = -4;

constexpr int kNothingDrawn = -999;  // shownTopLine before the first draw
constexpr int kHistoryLimit = 64;

struct HistoryEntry {
  int page = 0;
  int link = 0;
  int topLine = 0;
  bool operator==(const HistoryEntry&) const = default;
};

// Slot 0 carries an entry in and out; slots 1..historyDepth hold the
// recorded positions, slot 1 the oldest.
using History = std::array<HistoryEntry, kHistoryLimit + 1>;

struct ScreenSave {
  ScreenBuffer cells;
  CursorState cursor;
};

struct ViewerState {
  DocumentHeader document;
  PageHeader pageHeader;

  int fileHandle = -1;
  int status = 0;
  int page = 1;
  int lastPage = -1;  // page before the key; -1 asks for a back move; 0 after a move
  bool resetPosition = false;
  int currentLink = 0;  // 1..pageLinks, 0 for none
  int shownLink = 0;
  int historyDepth = 0;
  int topLine = 1;
  int shownTopLine = kNothingDrawn;
  int key = 0;
  std::int64_t textBase = 0;  // position after the line table, minus 1
  bool hasScrollBar = false;
  int thumbRow = 0;
  bool monoCodes = false;
  // Home goes back to the oldest recorded position; before anything was
  // ever recorded there is none.
  bool historyRecorded = false;

  // The loaded page header as numbers (the window may be moved or cut to
  // fit the screen, and the attributes replaced by the caller's).
  int frameTop = 1;
  int frameLeft = 1;
  int textCols = 1;
  int textRows = 1;
  int frameStyle = 0;
  int frameAttr = 0;
  int textAttr = 0;
  int linkAttr = 0;
  int selectedLinkAttr = 0;
  int pageLines = 0;
  int pageLinks = 0;
  int overlay = 0;
  int hasNextPage = 0;
  int historyMode = 0;

  int frameBottom() const { return frameTop + textRows + 1; }
  int frameRight() const { return frameLeft + textCols + 1; }
  bool hasShadow() const { return frameStyle < 0; }
};

// Link `number` of the list; a number outside the list names link 0, which
// stands nowhere.
inline const LinkRecord& linkAt(const LinkList& links, int number) {
  return number >= 0 && number < kLinkListSize ? links[number] : links[0];
}

}  // namespace lyra
