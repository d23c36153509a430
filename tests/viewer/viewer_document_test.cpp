// The document reader: line unpacking, header location through a trailer,
// page records, and damaged or hostile documents read from memory.

#include <gtest/gtest.h>

#include <random>

#include "support/DocumentWriter.h"
#include "viewer/DocumentFile.h"

namespace lyra {
namespace {

using test::DocumentPlan;
using test::PagePlan;
using test::writeDocument;

// Building from ints allows 0 bytes, at which a plain literal would end, and values above 127
// without a cast at each use.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// A byte such as C8 stands for a blank and the character 0x80 lower, here 48. FF n gives n blanks,
// FD n c and FE n c give c n times, and FC takes the next byte as it is, which is how 80 or FF
// itself can be stored. The first case thus unpacks to " Help", three blanks and four C4.
TEST(UnpackLine, ExamplesOfTheFormat) {
  struct Case {
    std::string stored, unpacked;
  } cases[] = {
      {bytes({0xC8, 0x65, 0x6C, 0x70, 0xFF, 0x03, 0xFD, 0x04, 0xC4}),
       bytes({0x20, 0x48, 0x65, 0x6C, 0x70, 0x20, 0x20, 0x20, 0xC4, 0xC4, 0xC4, 0xC4})},
      {bytes({0x41, 0xFF, 0x03, 0x42}), "A   B"},
      {bytes({0xFC, 0x80}), bytes({0x80})},
      {bytes({0xE1}), " a"},
      {bytes({0xFE, 0x02, 0x00, 0x41}), bytes({0x00, 0x00, 0x41})},
      {bytes({0xFC, 0xFF, 0xFC, 0x00}), bytes({0xFF, 0x00})},
  };
  for (const Case& c : cases) EXPECT_EQ(unpackLine(c.stored), c.unpacked);
}

// A bad code ends the line instead of being skipped: in the cases with a count of 0, the valid
// 0x42 behind it is lost as well.
TEST(UnpackLine, MalformedCodesStopAndKeepWhatCameBefore) {
  struct Case {
    std::string stored, unpacked;
  } cases[] = {
      {bytes({0x41, 0xFC}), "A"},              // FC without its byte
      {bytes({0x41, 0xFD, 0x03}), "A"},        // FD without its character
      {bytes({0x41, 0xFE}), "A"},              // FE without count and character
      {bytes({0x41, 0xFF}), "A"},              // FF without its count
      {bytes({0x41, 0xFF, 0x00, 0x42}), "A"},  // a count of 0
      {bytes({0x41, 0xFD, 0x00, 0x43, 0x42}), "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(unpackLine(c.stored), c.unpacked) << c.stored.size();
}

// The limit must hold for each way of growing: long runs, plain bytes, and codes that give two
// bytes each. In the last case 100 codes would make 200 bytes, and the output is full after 77 of
// them.
TEST(UnpackLine, NeverGrowsBeyond154Bytes) {
  std::string stored;
  for (int i = 0; i < 80; ++i) stored += bytes({0xFF, 0xFF});  // 80 x 255 blanks
  EXPECT_EQ(unpackLine(stored), std::string(kMaxUnpackedLength, ' '));
  EXPECT_EQ(unpackLine(std::string(200, 'x') ).size(), kMaxUnpackedLength);
  EXPECT_EQ(unpackLine(std::string(100, static_cast<char>(0xC1))).size(), kMaxUnpackedLength);
}

DocumentPlan twoPageDocument() {
  DocumentPlan plan;
  PagePlan first;
  first.line("Hello").line("World");
  // The flag says that these four bytes are already packed, so the writer stores them as they are
  // and marks the line in the table.
  first.lines.push_back({bytes({0x41, 0xFF, 0x03, 0x42}), true});
  first.link(1, 1, 2, 4, 'H');
  PagePlan second;
  second.frameStyle = -1;
  plan.pages = {first, second};
  plan.jumpTargets = {2, -1};
  return plan;
}

TEST(DocumentFile, ReadsHeaderPagesLinksAndLines) {
  std::string file = writeDocument(twoPageDocument());
  MemoryByteSource source(file);
  DocumentFile document(source);
  DocumentHeader header = document.readHeader();
  ASSERT_TRUE(header.isDocument());
  EXPECT_EQ(header.pageCount, 2);

  // The order matters: the header leads to the page's position, and the page header read there
  // holds the counts without which the line table and the text can't be located.
  std::int64_t pagePos = document.readPagePosition(header, 1);
  PageHeader page = document.readPageHeader(pagePos);
  EXPECT_EQ(page.pageLines, 3);
  EXPECT_EQ(page.pageLinks, 1);
  LinkList links{};
  document.readLinks(DocumentFile::linksPosition(pagePos), page.pageLinks, links);
  EXPECT_EQ(links[1], (LinkRecord{1, 1, 2, 4, 'H'}));
  // Links are numbered from 1, and slot 0 stays empty.
  EXPECT_EQ(links[0], LinkRecord{});

  LineStarts starts{};
  document.readLineStarts(DocumentFile::lineTablePosition(pagePos, page), page.pageLines, starts);
  EXPECT_EQ(starts[1], 1);
  EXPECT_EQ(starts[2], 6);
  EXPECT_EQ(starts[3], -11);  // packed
  EXPECT_EQ(starts[4], 15);
  EXPECT_EQ(starts[5], 0);
  std::int64_t base = DocumentFile::textBase(pagePos, page);
  EXPECT_EQ(document.readLine(base, starts, 1), "Hello");
  EXPECT_EQ(document.readLine(base, starts, 2), "World");
  EXPECT_EQ(document.readLine(base, starts, 3), "A   B");
  EXPECT_EQ(document.readLine(base, starts, 4), "");
  EXPECT_EQ(document.readLine(base, starts, 0), "");
  EXPECT_EQ(document.readLine(base, starts, 300), "");

  EXPECT_EQ(document.readJumpRecord(header, 1).jumpTarget, 2);
  EXPECT_EQ(document.readJumpRecord(header, 2).jumpTarget, -1);
  EXPECT_EQ(document.readPageHeader(document.readPagePosition(header, 2)).frameStyle, -1);
}

TEST(DocumentFile, FindsAHeaderAfterOtherContentThroughTheTrailer) {
  DocumentPlan plan = twoPageDocument();
  plan.prefix = std::string(1000, 'M');
  std::string file = writeDocument(plan);
  MemoryByteSource source(file);
  DocumentFile document(source);
  EXPECT_EQ(document.headerPosition(), 1000);
  DocumentHeader header = document.readHeader();
  ASSERT_TRUE(header.isDocument());
  // Positions inside the document count from the start of the file.
  std::int64_t pagePos = document.readPagePosition(header, 1);
  // The page position already includes the 1000 bytes in front, so callers must not add the header
  // position to it again.
  EXPECT_GT(pagePos, 1000);
  EXPECT_EQ(document.readPageHeader(pagePos).pageLines, 3);
}

// Position 0 is also the answer for a file of only six bytes, so a caller gets a usable position
// and leaves the refusal to isDocument().
TEST(DocumentFile, WithoutTrailerOrInAShortFileTheHeaderIsAtTheStart) {
  std::string file = writeDocument(twoPageDocument());
  MemoryByteSource source(file);
  EXPECT_EQ(DocumentFile(source).headerPosition(), 0);
  std::string tiny = bytes({0xFB, 0xFC, 1, 0, 0, 0});
  MemoryByteSource tinySource(tiny);
  EXPECT_EQ(DocumentFile(tinySource).headerPosition(), 0);
}

// Both conditions must hold. 200 is the lowest version taken, later ones such as 1000 pass, and
// the version is compared as a signed number, so -5 is refused rather than read as a huge one.
TEST(DocumentFile, FormatVersionAndMarkDecideWhatIsADocument) {
  struct Case {
    std::int32_t version;
    std::uint16_t mark;
    bool document;
  } cases[] = {{199, kFormatMark, false}, {200, kFormatMark, true}, {1000, kFormatMark, true},
               {200, 0xFCFD, false}, {-5, kFormatMark, false}};
  for (const Case& c : cases) {
    DocumentPlan plan = twoPageDocument();
    plan.formatVersion = c.version;
    plan.formatMark = c.mark;
    std::string file = writeDocument(plan);
    MemoryByteSource source(file);
    EXPECT_EQ(DocumentFile(source).readHeader().isDocument(), c.document) << c.version;
  }
}

TEST(DocumentFile, PartsOutsideTheFileReadAsZeros) {
  std::string file = writeDocument(twoPageDocument());
  MemoryByteSource source(file);
  DocumentFile document(source);
  DocumentHeader header = document.readHeader();
  // Positions before the start and far past the end are both tried. Zero counts are what lets a
  // caller go on without a check of its own, since a page with no lines and no links gives it
  // nothing to read.
  EXPECT_EQ(document.readPageHeader(-50).pageLines, 0);
  EXPECT_EQ(document.readPageHeader(1 << 30).textCols, 0);
  EXPECT_EQ(document.readJumpRecord(header, 30000).jumpTarget, 0);
  EXPECT_EQ(document.readPagePosition(header, 32767), 0);
  // A trailer naming a position past the end gives an empty header.
  DocumentPlan plan = twoPageDocument();
  // One byte in front is enough to have a trailer written, which the next lines then damage.
  plan.prefix = "X";
  std::string withTrailer = writeDocument(plan);
  withTrailer[withTrailer.size() - kTrailerSize + 5] = 0x7F;
  MemoryByteSource far(withTrailer);
  EXPECT_FALSE(DocumentFile(far).readHeader().isDocument());
}

TEST(DocumentFile, HugeLineTablesKeepTheirOffsets) {
  // 255 lines of 255 bytes: more than a 16-bit offset holds.
  PagePlan page;
  for (int i = 0; i < 255; ++i) page.line(std::string(255, static_cast<char>('a' + i % 26)));
  DocumentPlan plan;
  plan.pages = {page};
  std::string file = writeDocument(plan);
  MemoryByteSource source(file);
  DocumentFile document(source);
  DocumentHeader header = document.readHeader();
  std::int64_t pagePos = document.readPagePosition(header, 1);
  PageHeader loaded = document.readPageHeader(pagePos);
  LineStarts starts{};
  document.readLineStarts(DocumentFile::lineTablePosition(pagePos, loaded), loaded.pageLines, starts);
  EXPECT_EQ(starts[256], 1 + 255 * 255);
  // The limit of 154 bytes applies to unpacked lines only; a plain line comes back with all its
  // 255 bytes.
  EXPECT_EQ(document.readLine(DocumentFile::textBase(pagePos, loaded), starts, 255),
            std::string(255, static_cast<char>('a' + 254 % 26)));
}

// Damaged documents: every byte of a small document flipped in turn, and
// random bytes. Reading every page, link, line and jump of them must stay
// inside the tables (the sanitizer build checks that) and give lines no
// longer than a line can be.
void readEverything(const std::string& file) {
  MemoryByteSource source(file);
  DocumentFile document(source);
  DocumentHeader header = document.readHeader();
  // Both tables are shared by all the pages below, so each page is also read over what the one
  // before it left there.
  LinkList links{};
  LineStarts starts{};
  // Pages 1 and 2 exist in the intact document; the others lie outside it on both sides, up to the
  // largest 16-bit number.
  for (int page : {-1, 0, 1, 2, 3, 3277, 32767}) {
    std::int64_t pagePos = document.readPagePosition(header, page);
    PageHeader loaded = document.readPageHeader(pagePos);
    document.readLinks(DocumentFile::linksPosition(pagePos), loaded.pageLinks, links);
    document.readLineStarts(DocumentFile::lineTablePosition(pagePos, loaded), loaded.pageLines, starts);
    // The range runs past both ends of the valid line numbers 1 to 255, so the bounds checks in
    // readLine are reached too.
    for (int line = 0; line <= 257; ++line) {
      std::string text = document.readLine(DocumentFile::textBase(pagePos, loaded), starts, line);
      // A failed ASSERT only leaves this function, and the caller goes on with its next document.
      ASSERT_LE(text.size(), 255u);
    }
    // The jump number comes straight from the damaged data, so readJumpRecord has to cope with
    // whatever value it finds.
    for (int link = 0; link < kLinkListSize; ++link) document.readJumpRecord(header, links[link].jumpNo);
  }
  // No damaged link count may lead to a write into slot 0.
  EXPECT_EQ(links[0], LinkRecord{});
}

TEST(DocumentFile, DamagedDocumentsAreReadSafely) {
  DocumentPlan plan = twoPageDocument();
  // The prefix brings a trailer into the file, so the loop also damages the bytes that locate the
  // header.
  plan.prefix = "PRE";
  std::string good = writeDocument(plan);
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string damaged = good;
    damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
    readEverything(damaged);
    // Cutting at the same place leaves out the flipped byte, so this is the good document broken
    // off after that many bytes, starting with an empty file.
    readEverything(damaged.substr(0, at));
  }
  // The fixed seed makes each run produce the same noise, so a failure can be repeated.
  std::mt19937 random(8);
  for (int round = 0; round < 50; ++round) {
    // Lengths run from 0 to 599, which takes in files too short to hold a header.
    std::string noise(static_cast<std::size_t>(random() % 600), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    readEverything(noise);
  }
}

}  // namespace
}  // namespace lyra
