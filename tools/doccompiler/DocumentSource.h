#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "LinePacker.h"

namespace lyra::doc {

// A mistake in a document source, with the place where it stands.
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string fileName, int line, const std::string& message);
  const std::string& fileName() const { return fileName_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string fileName_;
  int line_;
  std::string message_;
};

// Window placement, frame, colours and behaviour of one page, as the source
// sets them (or the defaults in force where the page starts).
struct PageLayout {
  int frameLeft = 0;  // 0 with centerLeft: centred on the screen
  int frameTop = 0;
  bool centerLeft = true;
  bool centerTop = true;
  int textCols = 60;
  int textRows = 18;
  int windowLine = 0;  // source line of the window setting, for messages
  int frameStyle = 2;  // 1..4 ruled frames, any other value a frame character
  bool shadow = false;
  std::uint8_t frameAttr = 0x1F;
  std::uint8_t textAttr = 0x17;
  std::uint8_t linkAttr = 0x1E;
  std::uint8_t selectedAttr = 0x71;
  bool overlay = false;
  bool hasNextPage = false;
  int historyMode = 1;
  int defaultLink = -1;  // -1: the first link, when the page has any
  int defaultLinkLine = 0;
};

struct LinkTarget {
  enum class Kind { kPageName, kPageNumber, kNextPage, kBack };
  Kind kind = Kind::kPageName;
  std::string pageName;
  int pageNumber = 0;
};

struct PageLink {
  int lineNo = 0;    // 1-based line of the page
  int column = 0;    // 1-based text column of the first character of the link
  int length = 0;    // characters of the link's text
  std::uint8_t hotKey = 0;
  LinkTarget target;
  int sourceLine = 0;
};

// A stretch of a text line: plain text, text in a colour of its own, or the
// text of a link (its colour is the page's link colour).
struct LineSegment {
  enum class Kind { kPlain, kColored, kLink };
  Kind kind = Kind::kPlain;
  Bytes text;
  std::uint8_t attr = 0;
  bool foregroundOnly = false;  // attr is a foreground on the page's text background
};

struct PageLine {
  std::vector<LineSegment> segments;
  int sourceLine = 0;
};

struct SourcePage {
  std::string name;
  int sourceLine = 0;
  PageLayout layout;
  std::vector<PageLine> lines;
  std::vector<PageLink> links;
};

struct SourceDocument {
  std::string fileName;
  std::vector<SourcePage> pages;
};

// Reads a document source. Throws SourceError at the first mistake.
SourceDocument parseSource(const std::string& text, const std::string& fileName);

// The screen bytes of one line: text, with a colour change (byte 0 and an
// attribute) before each marked stretch and one back to the text colour
// after it.
Bytes lineBytes(const PageLine& line, const PageLayout& layout);

}  // namespace lyra::doc
