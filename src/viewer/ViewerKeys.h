#pragma once
// The reader's keys: moving the selection among links, scrolling, following
// links, paging, and going back along the history of recorded positions.
// The keys change only the state; the main loop draws the result.

#include "console/ConsoleDevice.h"
#include "viewer/ViewerFiles.h"
#include "viewer/ViewerScreen.h"
#include "viewer/ViewerState.h"

namespace lyra {

// Viewer key codes: 0 for no key, a character code (letters upper-cased),
// or minus the scan code of an extended key.
constexpr int kViewerNoKey = 0;
constexpr int kViewerTab = 9;
constexpr int kViewerEnter = 13;
constexpr int kViewerEsc = 27;
constexpr int kViewerSpace = 32;
constexpr int kViewerShiftTab = -15;
constexpr int kViewerHome = -71;
constexpr int kViewerUp = -72;
constexpr int kViewerPgUp = -73;
constexpr int kViewerLeft = -75;
constexpr int kViewerRight = -77;
constexpr int kViewerDown = -80;
constexpr int kViewerPgDn = -81;
// Hot keys are the codes from '0' to 'Z'.
constexpr int kFirstHotKey = 48;
constexpr int kLastHotKey = 90;

// The next key if one is waiting, else kViewerNoKey; never waits.
int readViewerKey(ConsoleDevice& device);

// Applies state.key, then makes the page move it asked for.
void handleViewerKey(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
                     const LinkList& links, History& history);

// Selects the link nearest to the spot one line below (+1) or above (-1)
// the selected one.
void nearestLink(ViewerState& state, int direction, const LinkList& links);

void pushHistory(ViewerState& state, History& history);
void popHistory(ViewerState& state, History& history);

}  // namespace lyra
