/*
 * Builds the bytes of a document from a plan and runs the viewer on document files. The positions
 * stored in the header and the page index are worked out before the parts are joined, so they hold
 * only while the parts are joined in the order header, index, jump records, pages. A document
 * written to a folder gives a path, which the two view functions open; they turn a key script that
 * ran out into a result.
 */
#include "support/DocumentWriter.h"

namespace lyra::test {

namespace {

// Overwrites two bytes that must already exist in the string, low byte first: 300 (0x012C) is
// stored as 2C 01.
void putInt16(std::string& out, std::size_t at, int value) {
  out[at] = static_cast<char>(value & 0xFF);
  out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putInt32(std::string& out, std::size_t at, std::int64_t value) {
  // Shifts by 0, 8, 16 and 24 bits, so only the low 32 bits of the value are stored.
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string pageBytes(const PagePlan& page) {
  std::string out(kPageHeaderSize, '\0');
  out[0] = static_cast<char>(page.frameLeft);
  out[1] = static_cast<char>(page.frameTop);
  out[2] = static_cast<char>(page.textCols);
  out[3] = static_cast<char>(page.textRows);
  putInt16(out, 4, page.frameStyle);
  out[6] = static_cast<char>(page.frameAttr);
  out[7] = static_cast<char>(page.textAttr);
  out[8] = static_cast<char>(page.linkAttr);
  out[9] = static_cast<char>(page.selectedLinkAttr);
  // The counts take one byte each, so a page can describe at most 255 lines and 255 links.
  out[10] = static_cast<char>(page.lines.size());
  out[11] = static_cast<char>(page.links.size());
  out[12] = static_cast<char>(page.defaultLink);
  out[13] = static_cast<char>(page.overlay);
  out[14] = static_cast<char>(page.hasNextPage);
  out[15] = static_cast<char>(page.historyMode);
  for (const LinkRecord& link : page.links) {
    std::string record(kLinkRecordSize, '\0');
    putInt16(record, 0, link.linkLine);
    putInt16(record, 2, link.linkColumn);
    putInt16(record, 4, link.jumpNo);
    record[6] = static_cast<char>(link.linkLength);
    record[7] = static_cast<char>(link.hotKey);
    out += record;
  }
  // The lengths and packed flags of all lines come before the text. Two unpacked lines of 5 and 3
  // bytes give 05 00 03 00 and then 8 bytes of text. A length also has to fit in one byte.
  for (const LinePlan& line : page.lines) {
    out.push_back(static_cast<char>(line.stored.size()));
    out.push_back(line.packed ? 1 : 0);
  }
  for (const LinePlan& line : page.lines) out += line.stored;
  return out;
}

}  // namespace

std::string writeDocument(const DocumentPlan& document) {
  // Positions count from the start of the file, so the length of the prefix shifts all of them.
  std::int64_t headerPos = static_cast<std::int64_t>(document.prefix.size());
  std::int64_t indexPos = headerPos + kDocumentHeaderSize;
  std::int64_t jumpPos = indexPos + static_cast<std::int64_t>(document.pages.size()) * kPageIndexEntrySize;
  std::int64_t firstPagePos =
      jumpPos + static_cast<std::int64_t>(document.jumpTargets.size()) * kJumpRecordSize;

  std::string header(kDocumentHeaderSize, '\0');
  putInt32(header, 44, document.formatVersion);
  putInt16(header, 48, document.formatMark);
  putInt16(header, 50, static_cast<int>(document.pages.size()));
  putInt32(header, 58, indexPos);
  putInt32(header, 62, jumpPos);

  std::string index, pages;
  for (const PagePlan& page : document.pages) {
    std::string entry(kPageIndexEntrySize, '\0');
    // At this point pages holds only the earlier pages, so its size is this page's offset.
    // Appending the page first would make the entry point past it.
    putInt32(entry, 0, firstPagePos + static_cast<std::int64_t>(pages.size()));
    index += entry;
    pages += pageBytes(page);
  }
  std::string jumps;
  for (int target : document.jumpTargets) {
    std::string record(kJumpRecordSize, '\0');
    putInt16(record, 0, target);
    jumps += record;
  }

  std::string out = document.prefix + header + index + jumps + pages;
  // Without a prefix the header is at byte 0 and no trailer is written.
  if (!document.prefix.empty()) {
    std::string trailer(kTrailerSize, '\0');
    putInt16(trailer, 0, kTrailerMark);
    putInt32(trailer, 2, headerPos);
    out += trailer;
  }
  return out;
}

std::string markedText(const std::string& before, int attr, const std::string& marked,
                       int backAttr, const std::string& after) {
  // The text "ab" with attribute 0x1E, "cd" and back attribute 0x17 gives ab 00 1E cd 00 17. The
  // zero bytes are pushed singly, since a NUL in a plain literal would end it.
  std::string out = before;
  out.push_back('\0');
  out.push_back(static_cast<char>(attr));
  out += marked;
  out.push_back('\0');
  out.push_back(static_cast<char>(backAttr));
  return out + after;
}

}  // namespace lyra::test

#include "support/ProgramHarness.h"
#include "viewer/Viewer.h"

namespace lyra::test {

std::string installDocument(const TempDir& folder, const DocumentPlan& document,
                            const std::string& name) {
  folder.write(name, writeDocument(document));
  return (folder.path() / name).string();
}

ViewResult viewDocument(Program& program, const std::string& path, int startPage, int status) {
  // The given status is the starting value, so a viewer that leaves it alone gives it back
  // unchanged.
  ViewResult result{status, false};
  try {
    showDocument(program, path, startPage, result.status);
  } catch (const ProgramStop&) {
    // The keys ran out before the viewer returned. Exceptions of other types go on to the test.
    result.stillOpen = true;
  }
  return result;
}

// Works as viewDocument does, but passes on the caller's cursor placement and four attributes.
ViewResult viewDocumentWithColors(Program& program, const std::string& path,
                                  const CallerColors& colors, int startPage, int status) {
  ViewResult result{status, false};
  try {
    showDocumentWithColors(program, path, startPage, result.status, colors.atCursor, colors.frame,
                           colors.text, colors.link, colors.selected);
  } catch (const ProgramStop&) {
    result.stillOpen = true;
  }
  return result;
}

}  // namespace lyra::test
