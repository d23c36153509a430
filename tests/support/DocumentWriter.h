#pragma once
// Writes small instruction documents for tests: a header, the page index,
// the jump table and the pages, optionally after other content with a
// trailer that names the header's position.

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/DocumentFormat.h"

namespace lyra::test {

struct LinePlan {
  std::string stored;   // the bytes as the file holds them
  bool packed = false;  // stored bytes are packed
};

struct PagePlan {
  int frameLeft = 5;
  int frameTop = 3;
  int textCols = 30;
  int textRows = 8;
  int frameStyle = 2;
  int frameAttr = 0x1F;
  int textAttr = 0x17;
  int linkAttr = 0x1E;
  int selectedLinkAttr = 0x70;
  int defaultLink = 0;
  int overlay = 0;
  int hasNextPage = 0;
  int historyMode = 1;
  std::vector<LinePlan> lines;
  std::vector<LinkRecord> links;

  // Appends a line stored as it is.
  PagePlan& line(const std::string& text) {
    lines.push_back({text, false});
    return *this;
  }
  PagePlan& link(int lineNo, int column, int jumpNo, int length, char hotKey) {
    links.push_back({static_cast<std::int16_t>(lineNo), static_cast<std::int16_t>(column),
                     static_cast<std::int16_t>(jumpNo), static_cast<std::uint8_t>(length),
                     static_cast<std::uint8_t>(hotKey)});
    return *this;
  }
};

struct DocumentPlan {
  std::int32_t formatVersion = 200;
  std::uint16_t formatMark = kFormatMark;
  std::vector<PagePlan> pages;
  std::vector<int> jumpTargets;  // jump record n holds jumpTargets[n - 1]
  // Content before the document; when it is not empty the file ends with a
  // trailer naming the header's position.
  std::string prefix;
};

std::string writeDocument(const DocumentPlan& document);

// The text of a line with a marked stretch: text, 00 attr, marked, 00 back.
std::string markedText(const std::string& before, int attr, const std::string& marked,
                       int backAttr, const std::string& after = {});

}  // namespace lyra::test

namespace lyra {
struct Program;
}

namespace lyra::test {

class TempDir;

// Writes the document into `folder` under `name` and gives its full path.
std::string installDocument(const TempDir& folder, const DocumentPlan& document,
                            const std::string& name = "LyraTutr.EXE");

// The four attributes and the cursor placement of a call in the caller's
// colours.
struct CallerColors {
  int atCursor = 0;
  int frame = 0, text = 0, link = 0, selected = 0;
};

// What a viewer call gave: its status, and whether it was still showing a
// page when the key script ran out (the screen then shows that page).
struct ViewResult {
  int status = 0;
  bool stillOpen = false;
};

ViewResult viewDocument(Program& program, const std::string& path, int startPage = 1,
                        int status = -99);
ViewResult viewDocumentWithColors(Program& program, const std::string& path,
                                  const CallerColors& colors, int startPage = 1,
                                  int status = -99);

}  // namespace lyra::test
