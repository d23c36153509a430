#pragma once
// Drawing a page: the framed window with its shadow, marks and scroll bar,
// the visible text lines with their colour changes, and the highlight of
// the selected link with the cursor on it. The screen is the only record of
// what is drawn; the drawing steps do nothing when nothing has changed.

#include <string>
#include <string_view>

#include "viewer/ViewerFiles.h"
#include "viewer/ViewerScreen.h"
#include "viewer/ViewerState.h"

namespace lyra {

constexpr int kShadowAttr = 8;

void drawPageWindow(ViewerScreen& screen, ViewerState& state);
void drawPageLines(ViewerScreen& screen, ViewerFiles& files, ViewerState& state,
                   const LineStarts& lineStarts);

// The frame attribute with foreground and background exchanged, for the
// scroll bar's arrows.
int scrollArrowAttr(int frameAttr);

// Gives the colour changes of a line the link and text attributes in turn,
// for displays that show only these two.
void mapMonoCodes(std::string& line, int linkAttr, int textAttr);

// Writes a line with its colour changes into the `width` cells from the
// cursor on; the text is cut at the field's end, and the rest of the field
// is blanked in the last attribute in effect.
void printColoredLine(ViewerScreen& screen, std::string_view line, int width, int attr);

void updateHighlight(ViewerScreen& screen, ViewerState& state, const LinkList& links);
bool isLinkVisible(const ViewerState& state, const LinkRecord& link);
void paintLink(ViewerScreen& screen, const ViewerState& state, const LinkRecord& link, int attr);

}  // namespace lyra
