#pragma once
// Opening the document and loading its pages and lines into the viewer's
// state and tables.

#include <string>

#include "viewer/ViewerFiles.h"
#include "viewer/ViewerState.h"

namespace lyra {

// Opens the document (read-only and shared when the status on entry is
// kOpenShared, read-write otherwise) and checks its header and the start
// page. Sets status: 0, a file error number, kStatusNotDocument or
// kStatusBadStartPage.
void openDocument(ViewerFiles& files, const std::string& path, ViewerState& state);

// Loads page `page` (a page outside 1..pageCount loads page 1). May set
// status to a file error number or kStatusBadPage.
void loadPage(ViewerFiles& files, ViewerState& state, LineStarts& lineStarts, LinkList& links);

// The unpacked text of one line of the loaded page, colour changes
// included; read from the file each time.
std::string getLine(ViewerFiles& files, const ViewerState& state, int line,
                    const LineStarts& lineStarts);

}  // namespace lyra
