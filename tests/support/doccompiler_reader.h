/*
 * Turns the bytes of a document into a Document that tests can compare field by field.
 * readDocument drives the work: it locates the header, follows the page index and calls readPage
 * for each page, which unpacks the lines marked as packed. Fields are fetched through u8At or the
 * integer readers built on it, so reading beyond the end throws. The text helpers then work on
 * unpacked lines, where a zero byte is followed by a new attribute.
 */
#pragma once
// A small reader of compiled documents for the tests, written from the
// file layout alone: it finds the header (through the trailer when there is
// one), and decodes the page index, jump table, pages, links and lines.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lyra::doctest {

using Bytes = std::vector<std::uint8_t>;

inline int u8At(const Bytes& b, std::size_t at) {
  if (at >= b.size()) throw std::out_of_range("read past the end of the document");
  return b[at];
}
// Low byte first, with the sign kept: FE FF gives -2.
inline int i16At(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(u8At(b, at) | (u8At(b, at + 1) << 8));
}
inline std::int32_t i32At(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint32_t>(u8At(b, at + k));
  return static_cast<std::int32_t>(v);
}

// Unpacks a stored line by the line codes.
inline Bytes unpack(const Bytes& stored) {
  Bytes out;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    std::uint8_t b = stored[i];
    if (b < 0x80) {
      out.push_back(b);
    } else if (b <= 0xFB) {
      // One byte stands for a blank and the character after it: C1 gives a blank and 'A'.
      out.push_back(0x20);
      out.push_back(static_cast<std::uint8_t>(b - 0x80));
    } else if (b == 0xFC) {
      // The next byte is taken as it is, which lets a byte of 0x80 or more stand in a packed line.
      // A code cut off at the line's end makes at() throw.
      out.push_back(stored.at(++i));
    } else if (b == 0xFD || b == 0xFE) {
      // Count, then character: FD 05 C4 becomes five C4 bytes.
      int n = stored.at(i + 1);
      std::uint8_t c = stored.at(i + 2);
      out.insert(out.end(), n, c);
      i += 2;
    } else {
      // A run of blanks needs only its count: FF 03 becomes three blanks.
      out.insert(out.end(), stored.at(++i), 0x20);
    }
  }
  return out;
}

struct LinkRecord {
  int line, column, jumpNo, length, hotKey;
};

struct Page {
  int frameLeft, frameTop, textCols, textRows, frameStyle;
  int frameAttr, textAttr, linkAttr, selectedAttr;
  int pageLines, pageLinks, defaultLink, overlay, hasNextPage, historyMode;
  std::vector<LinkRecord> links;
  std::vector<Bytes> stored;    // lines as stored
  std::vector<bool> packed;
  std::vector<Bytes> lines;     // lines unpacked, colour changes included
};

// One stretch of a line's text in one attribute.
struct Stretch {
  std::string text;
  int attr;
  bool operator==(const Stretch&) const = default;
};

// Text before the first colour change gets textAttr. With textAttr 0x17, the bytes 'a' 'b' 00 1E
// 'c' give "ab" in 0x17 and "c" in 0x1E.
inline std::vector<Stretch> stretches(const Bytes& line, int textAttr) {
  std::vector<Stretch> out{{"", textAttr}};
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == 0) {
      out.push_back({"", line.at(++i)});
    } else {
      out.back().text.push_back(static_cast<char>(line[i]));
    }
  }
  // A colour change at the start of the line, or two in a row, leaves a stretch without text,
  // which is dropped so that comparisons see only visible text.
  std::vector<Stretch> nonEmpty;
  for (Stretch& s : out)
    if (!s.text.empty()) nonEmpty.push_back(s);
  return nonEmpty;
}

inline std::string plainText(const Bytes& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == 0) {
      ++i;
    } else {
      text.push_back(static_cast<char>(line[i]));
    }
  }
  return text;
}

struct Document {
  std::size_t headerPos = 0;
  int formatVersion = 0;
  int formatMark = 0;
  int pageCount = 0;
  std::size_t pageIndexPos = 0, jumpTablePos = 0;
  std::vector<Page> pages;   // pages[0] is page 1
  std::vector<int> jumps;    // jumps[0] is record 1; read up to the first page

  // Jump numbers count from 1. Zero wraps round to a huge index, so at() throws.
  int jumpTarget(int jumpNo) const { return jumps.at(static_cast<std::size_t>(jumpNo) - 1); }
};

inline Page readPage(const Bytes& b, std::size_t at) {
  Page p{};
  p.frameLeft = u8At(b, at + 0);
  p.frameTop = u8At(b, at + 1);
  p.textCols = u8At(b, at + 2);
  p.textRows = u8At(b, at + 3);
  p.frameStyle = i16At(b, at + 4);
  p.frameAttr = u8At(b, at + 6);
  p.textAttr = u8At(b, at + 7);
  p.linkAttr = u8At(b, at + 8);
  p.selectedAttr = u8At(b, at + 9);
  p.pageLines = u8At(b, at + 10);
  p.pageLinks = u8At(b, at + 11);
  p.defaultLink = u8At(b, at + 12);
  p.overlay = u8At(b, at + 13);
  p.hasNextPage = u8At(b, at + 14);
  p.historyMode = u8At(b, at + 15);
  std::size_t pos = at + 18;
  for (int k = 0; k < p.pageLinks; ++k, pos += 8)
    p.links.push_back({i16At(b, pos), i16At(b, pos + 2), i16At(b, pos + 4), u8At(b, pos + 6), u8At(b, pos + 7)});
  // The line table holds a length and a packed flag for each line, two bytes together, and the
  // texts follow it without gaps. With 3 lines, the text starts 6 bytes after the last link.
  std::size_t text = pos + 2 * static_cast<std::size_t>(p.pageLines);
  for (int k = 0; k < p.pageLines; ++k) {
    int length = u8At(b, pos + 2 * k);
    bool isPacked = u8At(b, pos + 2 * k + 1) == 1;
    // Reading the last byte first makes a line that is too long throw before the iterators below
    // could pass the end.
    if (length > 0) u8At(b, text + length - 1);  // stays inside the file
    Bytes stored(b.begin() + static_cast<std::ptrdiff_t>(text), b.begin() + static_cast<std::ptrdiff_t>(text + length));
    p.stored.push_back(stored);
    p.packed.push_back(isPacked);
    p.lines.push_back(isPacked ? unpack(stored) : stored);
    text += static_cast<std::size_t>(length);
  }
  return p;
}

inline Document readDocument(const Bytes& b) {
  Document d;
  // The trailer is the last 188 bytes: two mark bytes, then the header's position. Without the
  // marks the header is taken to be at 0.
  if (b.size() >= 188 && b[b.size() - 188] == 0xFB && b[b.size() - 187] == 0xFC)
    d.headerPos = static_cast<std::size_t>(i32At(b, b.size() - 186));
  d.formatVersion = i32At(b, d.headerPos + 44);
  d.formatMark = u8At(b, d.headerPos + 48) | (u8At(b, d.headerPos + 49) << 8);
  d.pageCount = i16At(b, d.headerPos + 50);
  d.pageIndexPos = static_cast<std::size_t>(i32At(b, d.headerPos + 58));
  d.jumpTablePos = static_cast<std::size_t>(i32At(b, d.headerPos + 62));
  // The jump table is read without a count, so the lowest page position serves as its end. The
  // minimum is needed because the index need not list pages in file order.
  std::size_t firstPage = b.size();
  for (int k = 0; k < d.pageCount; ++k) {
    std::size_t pagePos = static_cast<std::size_t>(i32At(b, d.pageIndexPos + 10 * k));
    firstPage = std::min(firstPage, pagePos);
    d.pages.push_back(readPage(b, pagePos));
  }
  for (std::size_t pos = d.jumpTablePos; pos + 8 <= firstPage && pos >= d.jumpTablePos; pos += 8)
    d.jumps.push_back(i16At(b, pos));
  return d;
}

}  // namespace lyra::doctest
