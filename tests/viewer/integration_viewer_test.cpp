// The instruction viewer inside the whole program on the shipped document,
// and documents made by the compiler read back by the viewer's own reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DocumentCompiler.h"
#include "console/KeyCodes.h"
#include "support/doccompiler_reader.h"
#include "support/ProgramHarness.h"
#include "support/WritingScreenChecks.h"
#include "viewer/DocumentFile.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::writingScreenShown;

// Call this once for each harness and before the program runs: copy_file throws when the target
// already exists or the source is missing.
void installShippedDocument(ProgramHarness& h) {
  std::filesystem::copy_file(std::filesystem::path(LYRAFORM_BUILD_DATA_DIR) / "LyraTutr.EXE",
                             h.dataDir.path() / "LyraTutr.EXE");
}

// The search goes row by row, so text that continues on the next row is not found.
bool screenHolds(const ProgramHarness& h, const std::string& text) {
  for (int row = 1; row <= 25; ++row)
    if (h.console.rowText(row).find(text) != std::string::npos) return true;
  return false;
}

// The contents page of the shipped document: a 70x18 window centred on the
// screen, so its frame runs from row 3, column 4 to row 22, column 75.
constexpr int kFrameTop = 3, kFrameLeft = 4, kFrameBottom = 22, kFrameRight = 75;

// The keys are queued first and the run uses them up, which leaves the viewer's page on the
// console to be examined. The blank comes before the menu keys, in the place where the monochrome
// test sends 'M'.
TEST(IntegrationViewer, ContentsPageInItsFrame) {
  ProgramHarness h;
  installShippedDocument(h);
  h.console.key(' ').alt().key('i');
  h.run();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.byteAt(kFrameTop, kFrameLeft), 201) << h.screen();
  EXPECT_EQ(c.byteAt(kFrameBottom, kFrameLeft), 200);
  EXPECT_EQ(c.cell(kFrameTop, kFrameLeft).attr, 0x1E);  // the contents page's own frame colour
  // Forty characters from column 21 end at column 60, which leaves twenty columns on either side:
  // the title is centred.
  EXPECT_EQ(c.text(4, 21, 40), "LYRAFORM  -  INSTRUCTIONS AND POEM TUTOR");
  EXPECT_EQ(c.text(10, 7, 26), "1  Welcome and starting up");
  // Around the window, the screen the menu cleared in its highlight colour.
  for (auto [row, col] : {std::pair{1, 1}, std::pair{25, 80}}) {
    // Both corners lie outside the frame, so they show what was on the screen before the page was
    // drawn.
    EXPECT_EQ(c.byteAt(row, col), ' ') << row << "," << col;
    EXPECT_EQ(c.attr(row, col), 0x0F) << row << "," << col;
  }
}

// Three harnesses are compared: one that never opens the viewer, one that stops on the linked
// page, and one that plays the same keys and then leaves with Esc.
TEST(IntegrationViewer, HotKeyLeadsToItsPageAndEscGivesBackTheWritingScreen) {
  // The yardstick for the last comparison: it has the same poem and the same step down, so any
  // cell that differs later comes from the visit to the viewer.
  ProgramHarness untouched;
  untouched.setPoem({"one", "two"});
  untouched.console.keyCode(kKeyDown);
  untouched.resume();

  ProgramHarness h;
  installShippedDocument(h);
  h.setPoem({"one", "two"});
  // The step down comes before the menu opens, so that the place in the poem differs from the
  // starting one and its survival can be checked. '1' is the hot key of the first topic, and Enter
  // follows it.
  h.console.keyCode(kKeyDown).wait(100).alt().key('i').wait(100).key('1').key(kKeyEnter);
  h.resume();  // stops inside the viewer
  EXPECT_TRUE(screenHolds(h, "WELCOME AND STARTING UP")) << h.screen();
  // The contents title must be gone as well; finding the new heading alone would not show that the
  // new page replaced the old one.
  EXPECT_FALSE(screenHolds(h, "INSTRUCTIONS AND POEM TUTOR"));

  ProgramHarness back;
  installShippedDocument(back);
  back.setPoem({"one", "two"});
  back.console.keyCode(kKeyDown).wait(100).alt().key('i').wait(100).key('1').key(kKeyEnter);
  // One Esc on the linked page must leave the viewer altogether, not merely step back to the
  // contents page.
  back.console.wait(100).key(kKeyEsc);
  back.resume();
  EXPECT_TRUE(writingScreenShown(back));
  // The step down moved the cursor to the second line, and the visit must not reset it to the
  // first.
  EXPECT_EQ(back.editor().windowRow, 2);
  // The screen is the one that never left, but for the directory's name
  // (each harness has a folder of its own).
  for (int row = 1; row <= 25; ++row)
    for (int col = row == 1 ? 65 : 1; col <= 80; ++col)
      ASSERT_EQ(back.console.cell(row, col), untouched.console.cell(row, col))
          << row << "," << col << "\n" << back.screen() << untouched.screen();
}

// Here the page's own colours give way: the frame that is 0x1E in colour becomes 7. Frame and text
// share the value 7, links are 15, and the selected link is 112, which is 0x70, the reverse of 7.
TEST(IntegrationViewer, MonochromeChosenAtStartUpUsesTheFourAttributes) {
  ProgramHarness h;
  installShippedDocument(h);
  h.console.key('M').alt().key('i');
  h.run();
  const VirtualConsole& c = h.console;
  EXPECT_EQ(c.attr(kFrameTop, kFrameLeft), 7) << h.screen();
  EXPECT_EQ(c.attr(kFrameBottom, kFrameRight - 1), 7);
  EXPECT_EQ(c.attr(6, 7), 7);     // "Choose a topic ..."
  EXPECT_EQ(c.attr(10, 6), 15);   // a link
  EXPECT_EQ(c.attr(7, 7), 112);   // the selected link, the first on the page
}

// Compiled by the compiler, read by the viewer's reader: both sides of the
// format agree on every field and every line.
const char* kSmallSource = R"(@defaults
@window 5 4 60x6
@frame single shadow
@frame-color bright-white on blue
@text-color white on blue
@link-color yellow on blue
@selected-color black on cyan

@page first
@continues
Plain text, then {coloured|#yellow} words.
{Second page|S>second}   {Third|3>3}   {Next|N>next}
Braces {{ stay }} and          runs of blanks pack.

@page second
@window center center 50x4
@overlay
@history previous
@default-link 2
{Back|B>back}  {First|F>first}
a line of ============================ rules

@page third
@history none
@default-link 0
The last page.
)";

// The tests' own reader supplies the expected values, and the viewer's reader must give the same
// for header, pages, links, jumps and lines. The outer loop does this without and with other
// content ahead of the document, so that finding the header is tested too.
TEST(IntegrationViewer, CompiledDocumentReadsBackThroughTheViewersReader) {
  for (bool afterContent : {false, true}) {
    doc::CompileOptions options;
    options.afterContent = afterContent;
    options.leadingContent = doc::Bytes(300, 0x4D);
    const doc::Bytes compiled = doc::compileDocument(kSmallSource, "small.txt", options);
    const doctest::Document expected = doctest::readDocument(compiled);
    // This has to be an ASSERT, since the loops below index the pages by this count. The source
    // has three @page sections.
    ASSERT_EQ(expected.pageCount, 3);

    const std::string bytes(compiled.begin(), compiled.end());
    MemoryByteSource source(bytes);
    DocumentFile file(source);
    EXPECT_EQ(file.headerPosition(), static_cast<std::int64_t>(expected.headerPos)) << afterContent;
    const DocumentHeader header = file.readHeader();
    EXPECT_TRUE(header.isDocument());
    EXPECT_EQ(header.pageCount, expected.pageCount);
    EXPECT_EQ(header.formatVersion, expected.formatVersion);
    EXPECT_EQ(header.formatMark, expected.formatMark);

    for (int p = 1; p <= expected.pageCount; ++p) {
      SCOPED_TRACE("page " + std::to_string(p) + (afterContent ? " after content" : ""));
      // The viewer's reader counts pages, links and lines from 1, while the expected vectors start
      // at 0, hence the "- 1" here and below.
      const doctest::Page& want = expected.pages[p - 1];
      const std::int64_t at = file.readPagePosition(header, p);
      const PageHeader page = file.readPageHeader(at);
      EXPECT_EQ(page.frameLeft, want.frameLeft);
      EXPECT_EQ(page.frameTop, want.frameTop);
      EXPECT_EQ(page.textCols, want.textCols);
      EXPECT_EQ(page.textRows, want.textRows);
      EXPECT_EQ(page.frameStyle, want.frameStyle);
      EXPECT_EQ(page.frameAttr, want.frameAttr);
      EXPECT_EQ(page.textAttr, want.textAttr);
      EXPECT_EQ(page.linkAttr, want.linkAttr);
      EXPECT_EQ(page.selectedLinkAttr, want.selectedAttr);
      EXPECT_EQ(page.pageLines, want.pageLines);
      EXPECT_EQ(page.pageLinks, want.pageLinks);
      EXPECT_EQ(page.defaultLink, want.defaultLink);
      EXPECT_EQ(page.overlay, want.overlay);
      EXPECT_EQ(page.hasNextPage, want.hasNextPage);
      EXPECT_EQ(page.historyMode, want.historyMode);

      LinkList links{};
      file.readLinks(DocumentFile::linksPosition(at), page.pageLinks, links);
      for (int k = 1; k <= page.pageLinks; ++k) {
        const doctest::LinkRecord& link = want.links[k - 1];
        EXPECT_EQ(links[k].linkLine, link.line) << "link " << k;
        EXPECT_EQ(links[k].linkColumn, link.column) << "link " << k;
        EXPECT_EQ(links[k].jumpNo, link.jumpNo) << "link " << k;
        EXPECT_EQ(links[k].linkLength, link.length) << "link " << k;
        EXPECT_EQ(links[k].hotKey, link.hotKey) << "link " << k;
        // Equal jump numbers only show that both readers name the same record; this follows the
        // record and compares where it leads.
        EXPECT_EQ(file.readJumpRecord(header, link.jumpNo).jumpTarget, expected.jumpTarget(link.jumpNo))
            << "link " << k;
      }

      // The links' place follows from the page position alone. The line table and the text base
      // also need the page header, because the numbers of links and lines decide how far along
      // they lie.
      LineStarts starts{};
      file.readLineStarts(DocumentFile::lineTablePosition(at, page), page.pageLines, starts);
      const std::int64_t base = DocumentFile::textBase(at, page);
      for (int line = 1; line <= page.pageLines; ++line) {
        const doctest::Bytes& text = want.lines[line - 1];
        // Lines are compared unpacked with their colour changes still inside. The string is built
        // from iterators because the zero bytes in it would end a C string early.
        EXPECT_EQ(file.readLine(base, starts, line), std::string(text.begin(), text.end())) << "line " << line;
        // The sign of a line's start carries the packed flag: a negative start means the line is
        // stored packed.
        EXPECT_EQ(starts[line] < 0, want.packed[line - 1]) << "line " << line;
      }
    }
  }
}

// Two readers that agree could still share a wrong line, so here the expected text is written out
// by hand from the source.
TEST(IntegrationViewer, CompiledLinesSayWhatTheSourceSays) {
  const doc::Bytes compiled = doc::compileDocument(kSmallSource, "small.txt");
  const std::string bytes(compiled.begin(), compiled.end());
  MemoryByteSource source(bytes);
  DocumentFile file(source);
  const DocumentHeader header = file.readHeader();
  struct Case {
    int page, line;
    std::string plain;
  };
  for (const Case& k : {Case{1, 1, "Plain text, then coloured words."},
                        Case{1, 3, "Braces { stay } and          runs of blanks pack."},
                        Case{2, 2, "a line of ============================ rules"},
                        Case{3, 1, "The last page."}}) {
    const std::int64_t at = file.readPagePosition(header, k.page);
    const PageHeader page = file.readPageHeader(at);
    LineStarts starts{};
    file.readLineStarts(DocumentFile::lineTablePosition(at, page), page.pageLines, starts);
    const std::string line = file.readLine(DocumentFile::textBase(at, page), starts, k.line);
    // plainText skips each zero byte and the attribute after it, so the comparison is about words
    // and blanks alone.
    EXPECT_EQ(doctest::plainText(doctest::Bytes(line.begin(), line.end())), k.plain);
  }
  // Jumps: the second page's "First" goes to page 1, the first page's
  // "Next" to the page after it and "Back" back.
  const std::int64_t first = file.readPagePosition(header, 1);
  LinkList links{};
  // The first page's three links arrive in source order from slot 1: "Second page", "Third" and
  // "Next".
  file.readLinks(DocumentFile::linksPosition(first), 3, links);
  // The source names this target as "second", and the compiler must turn the name into page number
  // 2. The next link gives its page as the number 3.
  EXPECT_EQ(file.readJumpRecord(header, links[1].jumpNo).jumpTarget, 2);
  EXPECT_EQ(file.readJumpRecord(header, links[2].jumpNo).jumpTarget, 3);
  // A jump to the next page is stored as a special value, not as the number of the page it
  // reaches.
  EXPECT_EQ(file.readJumpRecord(header, links[3].jumpNo).jumpTarget, kJumpNextPage);
  EXPECT_EQ(links[1].hotKey, 'S');
}

}  // namespace
}  // namespace lyra
