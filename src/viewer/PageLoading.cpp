#include "viewer/PageLoading.h"

#include "viewer/PageGeometry.h"
#include "viewer/Viewer.h"

namespace lyra {

void openDocument(ViewerFiles& files, const std::string& path, ViewerState& state) {
  bool shared = state.status == kOpenShared;
  state.status = 0;
  int handle = shared ? files.openFile(path, kAccessRead, kShareDenyNone)
                      : files.openFile(path, kAccessReadWrite, kShareCompatible);
  if (handle < 0) {
    state.status = fileErrorNumber(files.lastFileError());
    return;
  }
  state.fileHandle = handle;

  // Only the open is checked for file errors: what a failed read leaves
  // out reads as zeros, which the header check then refuses.
  ViewerFileSource source(files, handle);
  state.document = DocumentFile(source).readHeader();
  if (state.page > state.document.pageCount || state.page == 0) state.status = kStatusBadStartPage;
  if (!state.document.isDocument()) state.status = kStatusNotDocument;
}

namespace {

void takePageFields(ViewerState& state, const PageHeader& page) {
  state.pageHeader = page;
  state.frameTop = page.frameTop;
  state.frameLeft = page.frameLeft;
  state.textRows = page.textRows;
  state.textCols = page.textCols;
  state.frameStyle = page.frameStyle;
  state.frameAttr = page.frameAttr;
  state.textAttr = page.textAttr;
  state.linkAttr = page.linkAttr;
  state.selectedLinkAttr = page.selectedLinkAttr;
  state.pageLines = page.pageLines;
  state.pageLinks = page.pageLinks;
  state.overlay = page.overlay;
  state.hasNextPage = page.hasNextPage;
  state.historyMode = page.historyMode;
}

}  // namespace

void loadPage(ViewerFiles& files, ViewerState& state, LineStarts& lineStarts, LinkList& links) {
  // Pages come from jumps and from the history; anything outside the
  // document (a recorded page 0 among them) shows page 1.
  if (state.page > state.document.pageCount || state.page < 1) state.page = 1;

  if (!files.seekFile(state.fileHandle, DocumentFile::pageIndexEntryPosition(state.document, state.page))) {
    state.status = fileErrorNumber(files.lastFileError());
    return;
  }
  ViewerFileSource source(files, state.fileHandle);
  DocumentFile document(source);
  std::int64_t pagePosition = document.readPagePosition(state.document, state.page);
  PageHeader page = document.readPageHeader(pagePosition);
  takePageFields(state, page);
  if (state.overlay > 1) {
    state.status = kStatusBadPage;
    return;
  }
  fitWindowOnScreen(state);

  if (state.pageLinks > 0) document.readLinks(DocumentFile::linksPosition(pagePosition), state.pageLinks, links);
  document.readLineStarts(DocumentFile::lineTablePosition(pagePosition, page), state.pageLines, lineStarts);

  if (state.resetPosition) {
    state.currentLink = page.defaultLink;
    state.topLine = 1;
    state.resetPosition = false;
  }
  // A link number from the history or the page header that this page does
  // not have selects nothing: its list entry holds another page's link.
  if (state.currentLink > state.pageLinks || state.currentLink < 0) state.currentLink = 0;

  state.textBase = DocumentFile::textBase(pagePosition, page);
  state.shownTopLine = kNothingDrawn;
  state.shownLink = 0;
}

std::string getLine(ViewerFiles& files, const ViewerState& state, int line,
                    const LineStarts& lineStarts) {
  ViewerFileSource source(files, state.fileHandle);
  return DocumentFile(source).readLine(state.textBase, lineStarts, line);
}

}  // namespace lyra
