/*
 * Turns a source document into the bytes of the binary document: header, page index, jump table,
 * then the pages. Page names are numbered first and links resolved next, because the jump table's
 * size has to be known before anything after it can be placed. The tables are reserved as zeros
 * and filled in by position, the page index while the pages are appended. Stored offsets count
 * from the start of the buffer, including any leading content. A source mistake found on the way
 * throws SourceError with its line.
 */
#include "DocumentCompiler.h"

#include <map>

namespace lyra::doc {
namespace {

constexpr std::size_t kMaxPages = 3277;       // the page index offset is formed in 16 bits
constexpr std::size_t kMaxJumps = 4096;       // and so is the jump table offset
constexpr std::size_t kMaxPageTextBytes = 32766;  // line offsets are 16-bit, counted from 1
constexpr std::uint8_t kTrailerMark[2] = {0xFB, 0xFC};
constexpr std::uint8_t kFormatMark[2] = {0xFC, 0xFD};

// Writes over a byte that must already exist, and keeps only the low 8 bits: 300 would be stored
// as 44.
void putU8(Bytes& out, std::size_t at, int v) { out[at] = static_cast<std::uint8_t>(v & 0xFF); }
// Low byte first; a negative value keeps its two's complement form, so -2 becomes FE FF.
void putI16(Bytes& out, std::size_t at, int v) {
  putU8(out, at, v);
  putU8(out, at + 1, v >> 8);
}
void putI32(Bytes& out, std::size_t at, std::int64_t v) {
  for (int k = 0; k < 4; ++k) putU8(out, at + k, static_cast<int>(v >> (8 * k)));
}
// Returns an index, not a pointer, because later growth may move the bytes. New bytes are zero, so
// header fields that are not written read as 0.
std::size_t grow(Bytes& out, std::size_t by) {
  std::size_t at = out.size();
  out.resize(at + by, 0);
  return at;
}

// Gives every distinct link target one jump record, in order of first use.
class JumpTable {
 public:
  // try_emplace keeps an existing number and ignores the new one: targets 5, -1, 5 get numbers 1,
  // 2, 1. Number n belongs to targets_[n - 1].
  int numberFor(int target) {
    auto [it, added] = numbers_.try_emplace(target, static_cast<int>(targets_.size()) + 1);
    if (added) targets_.push_back(target);
    return it->second;
  }
  const std::vector<int>& targets() const { return targets_; }

 private:
  std::map<int, int> numbers_;
  std::vector<int> targets_;
};

class DocumentWriter {
 public:
  DocumentWriter(const SourceDocument& source, const CompileOptions& options)
      : source_(source), options_(options) {}

  Bytes write() {
    if (source_.pages.size() > kMaxPages)
      fail(source_.pages[kMaxPages].sourceLine, "a document holds at most 3277 pages");
    indexPageNames();
    std::vector<std::vector<int>> jumpNumbers = resolveLinks();

    Bytes out = options_.afterContent ? options_.leadingContent : Bytes{};
    std::size_t headerPos = grow(out, kHeaderSize);
    std::size_t indexPos = grow(out, kPageIndexEntrySize * source_.pages.size());
    std::size_t jumpPos = grow(out, kJumpRecordSize * jumps_.targets().size());
    writeHeader(out, headerPos, indexPos, jumpPos);
    for (std::size_t j = 0; j < jumps_.targets().size(); ++j)
      putI16(out, jumpPos + j * kJumpRecordSize, jumps_.targets()[j]);
    for (std::size_t p = 0; p < source_.pages.size(); ++p) {
      // Taken before the page is appended, so the current size is where its header will start.
      putI32(out, indexPos + p * kPageIndexEntrySize, static_cast<std::int64_t>(out.size()));
      writePage(out, source_.pages[p], jumpNumbers[p]);
    }
    // Behind leading content the header is no longer at offset 0, so the trailer at the end
    // records where it is.
    if (options_.afterContent) {
      writeTrailer(out, headerPos);
    } else {
      guardAgainstFalseTrailer(out);
    }
    return out;
  }

 private:
  [[noreturn]] void fail(int line, const std::string& message) const {
    throw SourceError(source_.fileName, line, message);
  }

  // Numbers all pages before any link is looked at, so links can point forward. If a name occurs
  // twice, the later page gets it.
  void indexPageNames() {
    for (std::size_t p = 0; p < source_.pages.size(); ++p)
      pageNumbers_[source_.pages[p].name] = static_cast<int>(p) + 1;
  }

  int jumpTargetOf(const PageLink& link) const {
    const int pageCount = static_cast<int>(source_.pages.size());
    switch (link.target.kind) {
      case LinkTarget::Kind::kNextPage:
        return kJumpNextPage;
      case LinkTarget::Kind::kBack:
        return kJumpBack;
      case LinkTarget::Kind::kPageNumber:
        if (link.target.pageNumber < 1 || link.target.pageNumber > pageCount)
          fail(link.sourceLine, "there is no page " + std::to_string(link.target.pageNumber) +
                                    "; the document has " + std::to_string(pageCount) + " pages");
        return link.target.pageNumber;
      case LinkTarget::Kind::kPageName:
        break;
    }
    auto it = pageNumbers_.find(link.target.pageName);
    if (it == pageNumbers_.end()) fail(link.sourceLine, "no page is named '" + link.target.pageName + "'");
    return it->second;
  }

  // Entry [p][k] is the jump number of link k on page p; writeLinks depends on this order.
  std::vector<std::vector<int>> resolveLinks() {
    std::vector<std::vector<int>> numbers;
    for (const SourcePage& page : source_.pages) {
      numbers.emplace_back();
      for (const PageLink& link : page.links) {
        numbers.back().push_back(jumps_.numberFor(jumpTargetOf(link)));
        // Checked after each link, so the message names the line that brought in target 4097;
        // repeated targets do not count.
        if (jumps_.targets().size() > kMaxJumps) fail(link.sourceLine, "more than 4096 different link targets");
      }
    }
    return numbers;
  }

  void writeHeader(Bytes& out, std::size_t at, std::size_t indexPos, std::size_t jumpPos) const {
    putI32(out, at + 44, kFormatVersion);
    putU8(out, at + 48, kFormatMark[0]);
    putU8(out, at + 49, kFormatMark[1]);
    putI16(out, at + 50, static_cast<int>(source_.pages.size()));
    putI32(out, at + 58, static_cast<std::int64_t>(indexPos));
    putI32(out, at + 62, static_cast<std::int64_t>(jumpPos));
  }

  void writePageHeader(Bytes& out, const SourcePage& page) const {
    const PageLayout& l = page.layout;
    std::size_t at = grow(out, kPageHeaderSize);
    putU8(out, at + 0, l.frameLeft);
    putU8(out, at + 1, l.frameTop);
    putU8(out, at + 2, l.textCols);
    putU8(out, at + 3, l.textRows);
    // The sign carries the shadow: style 2 is stored as -2 with a shadow and as 2 without.
    putI16(out, at + 4, l.shadow ? -l.frameStyle : l.frameStyle);
    putU8(out, at + 6, l.frameAttr);
    putU8(out, at + 7, l.textAttr);
    putU8(out, at + 8, l.linkAttr);
    putU8(out, at + 9, l.selectedAttr);
    putU8(out, at + 10, static_cast<int>(page.lines.size()));
    putU8(out, at + 11, static_cast<int>(page.links.size()));
    putU8(out, at + 12, l.defaultLink);
    putU8(out, at + 13, l.overlay ? 1 : 0);
    putU8(out, at + 14, l.hasNextPage ? 1 : 0);
    putU8(out, at + 15, l.historyMode);
  }

  // Links are kept in reading order, which is the order the source gives
  // them in: line by line, left to right.
  void writeLinks(Bytes& out, const SourcePage& page, const std::vector<int>& jumpNumbers) const {
    for (std::size_t k = 0; k < page.links.size(); ++k) {
      const PageLink& link = page.links[k];
      std::size_t at = grow(out, kLinkRecordSize);
      putI16(out, at + 0, link.lineNo);
      putI16(out, at + 2, link.column);
      putI16(out, at + 4, jumpNumbers[k]);
      // The highlight covers linkColumn..linkColumn + linkLength, so the
      // stored length is one less than the link's characters.
      putU8(out, at + 6, link.length - 1);
      putU8(out, at + 7, link.hotKey);
    }
  }

  // All lines are stored before any is written, because the table of lengths precedes the text and
  // the size limit applies to the stored bytes.
  void writePage(Bytes& out, const SourcePage& page, const std::vector<int>& jumpNumbers) const {
    writePageHeader(out, page);
    writeLinks(out, page, jumpNumbers);
    std::vector<StoredLine> stored;
    std::size_t textBytes = 0;
    for (const PageLine& line : page.lines) {
      stored.push_back(storeLine(lineBytes(line, page.layout)));
      textBytes += stored.back().bytes.size();
    }
    if (textBytes > kMaxPageTextBytes)
      fail(page.sourceLine, "page '" + page.name + "' holds " + std::to_string(textBytes) +
                                " bytes of text; at most 32766 fit on one page");
    // No offsets are written; a reader adds up the lengths. Lengths 5, 0 and 7 put the lines at 1,
    // 6 and 6, counted from 1.
    for (const StoredLine& line : stored) {
      std::size_t at = grow(out, 2);
      putU8(out, at, static_cast<int>(line.bytes.size()));
      putU8(out, at + 1, line.isPacked ? 1 : 0);
    }
    for (const StoredLine& line : stored) out.insert(out.end(), line.bytes.begin(), line.bytes.end());
  }

  static void writeTrailer(Bytes& out, std::size_t headerPos) {
    std::size_t at = grow(out, kTrailerSize);
    putU8(out, at, kTrailerMark[0]);
    putU8(out, at + 1, kTrailerMark[1]);
    putI32(out, at + 2, static_cast<std::int64_t>(headerPos));
  }

  const SourceDocument& source_;
  const CompileOptions& options_;
  std::map<std::string, int> pageNumbers_;
  JumpTable jumps_;
};

}  // namespace

// A document whose last bytes happen to look like a trailer gets a zero byte at the end. That
// moves the window by one, so it starts with 0xFC instead of 0xFB and no longer matches.
void guardAgainstFalseTrailer(Bytes& document) {
  // Shorter documents cannot hold a trailer, and the unsigned subtraction below would wrap around.
  if (document.size() < kTrailerSize) return;
  std::size_t at = document.size() - kTrailerSize;
  if (document[at] == kTrailerMark[0] && document[at + 1] == kTrailerMark[1]) document.push_back(0);
}

Bytes writeDocument(const SourceDocument& source, const CompileOptions& options) {
  return DocumentWriter(source, options).write();
}

// The parsed document is a temporary that lives until the full expression ends, so the references
// DocumentWriter keeps stay valid throughout.
Bytes compileDocument(const std::string& sourceText, const std::string& fileName, const CompileOptions& options) {
  return writeDocument(parseSource(sourceText, fileName), options);
}

}  // namespace lyra::doc
