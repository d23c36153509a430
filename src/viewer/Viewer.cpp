#include "viewer/Viewer.h"

#include "core/Program.h"
#include "viewer/PageDisplay.h"
#include "viewer/PageGeometry.h"
#include "viewer/PageLoading.h"
#include "viewer/ViewerKeys.h"

namespace lyra {

namespace {

// How a call shows the document: in the document's colours, or in the
// caller's attributes (those above 0) with every window at the cursor.
struct ViewerOptions {
  bool callerColors = false;
  int atCursor = 0;
  int frameAttr = 0;
  int textAttr = 0;
  int linkAttr = 0;
  int selectedAttr = 0;
};

// Everything one call of the viewer owns; it all goes when the call ends,
// the open document with it.
struct ViewerSession {
  explicit ViewerSession(ConsoleDevice& device) : screen(device) {}
  ViewerScreen screen;
  ViewerFiles files;
  ViewerState state;
  LinkList links{};
  LineStarts lineStarts{};
  History history{};
  ScreenSave screenSave;
};

void applyCallerColors(ViewerState& state, const ViewerOptions& options) {
  auto replace = [](int& field, int attr) {
    if (attr > 0) field = attr & 0xFF;
  };
  replace(state.frameAttr, options.frameAttr);
  replace(state.textAttr, options.textAttr);
  replace(state.linkAttr, options.linkAttr);
  replace(state.selectedLinkAttr, options.selectedAttr);
}

void saveWholeScreen(ViewerSession& session) {
  session.screen.saveScreen(kWholeScreen, session.screenSave.cells);
  session.screenSave.cursor = session.screen.getCursor();
}

void showNewPage(ViewerSession& session, const ViewerOptions& options, const CursorState& entryCursor) {
  ViewerState& state = session.state;
  if (options.callerColors) {
    if (options.atCursor != 0) placeWindowAt(state, entryCursor.row, entryCursor.col);
    applyCallerColors(state, options);
  }
  if (state.overlay == 0) session.screen.restoreScreen(kWholeScreen, session.screenSave.cells);
  drawPageWindow(session.screen, state);
}

// Shows pages and follows keys until Esc or a failure.
void runPages(ViewerSession& session, ConsoleDevice& device, const ViewerOptions& options) {
  ViewerState& state = session.state;
  const CursorState entryCursor = session.screenSave.cursor;
  state.resetPosition = true;
  state.lastPage = -1;
  state.monoCodes = options.callerColors;
  do {
    if (state.page != state.lastPage) {
      loadPage(session.files, state, session.lineStarts, session.links);
      if (state.status != 0) break;
      showNewPage(session, options, entryCursor);
    }
    drawPageLines(session.screen, session.files, state, session.lineStarts);
    updateHighlight(session.screen, state, session.links);
    // Nothing on the page changes by itself, so with no key waiting the
    // viewer sleeps until input comes.
    if (!device.keyPending()) device.waitForInput(-1);
    state.key = readViewerKey(device);
    handleViewerKey(session.screen, session.files, state, session.links, session.history);
  } while (state.key != kViewerEsc && state.status == 0);
}

void runViewer(Program& program, const std::string& path, int startPage, int& status,
               const ViewerOptions& options) {
  ConsoleDevice& device = program.console.device();
  ViewerSession session(device);
  ViewerState& state = session.state;
  // A page below 1 cannot be in the document; it is taken as its first page.
  state.page = startPage < 0 ? 1 : startPage;
  state.status = status;

  openDocument(session.files, path, state);
  if (state.status == 0) {
    saveWholeScreen(session);
    runPages(session, device, options);
    session.screen.restoreScreen(kWholeScreen, session.screenSave.cells);
    session.screen.setCursor(session.screenSave.cursor);
  }
  if (state.status != 0) status = state.status;
  if (state.fileHandle >= 0) session.files.closeFile(state.fileHandle);
}

}  // namespace

void showDocument(Program& program, const std::string& path, int startPage, int& status) {
  runViewer(program, path, startPage, status, ViewerOptions{});
}

void showDocumentWithColors(Program& program, const std::string& path, int startPage, int& status,
                            int atCursor, int frameAttr, int textAttr, int linkAttr,
                            int selectedAttr) {
  runViewer(program, path, startPage, status,
            ViewerOptions{true, atCursor, frameAttr, textAttr, linkAttr, selectedAttr});
}

}  // namespace lyra
