/*
 * Compiles small document sources in memory, reads the resulting bytes back through the reader in
 * doctest and compares the fields, links and lines with what the source said. The line packer is
 * also tested directly, by unpacking its output and by counting its bytes. kTwoPages is the shared
 * sample: several tests use it, and their expected columns, colours and jump targets depend on its
 * exact text. Sources with mistakes run through one parameterised test that expects a SourceError
 * with file name, line and message.
 */
#include <gtest/gtest.h>

#include <string>

#include "DocumentCompiler.h"
#include "LinePacker.h"
#include "support/doccompiler_reader.h"

namespace lyra {
namespace {

using doc::Bytes;
using doctest::Stretch;

// The default options give a plain document with no content before it. A SourceError is not caught
// here, so a mistake in a test's source fails that test.
doctest::Document compileAndRead(const std::string& source, const doc::CompileOptions& options = {}) {
  return doctest::readDocument(doc::compileDocument(source, "test.txt", options));
}

std::string str(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Two checks work together: unpacking proves that nothing is lost, and the exact size proves that
// the shortest form was chosen. A blank followed by a character below 0x80 can fold into one code,
// the character plus 0x80. With 0x7C that would give 0xFC, the escape code, so the pair stays two
// bytes.
TEST(LinePacking, PackedLinesUnpackToTheSameBytesAndAreShortest) {
  struct Case {
    Bytes line;
    std::size_t packedSize;
  };
  // FF followed by a count stands for a run of blanks, and one count reaches 255 at most. The 300
  // blanks therefore need two runs, 0xFF and 0x2D, which is 255 + 45.
  Bytes wide(300, 0x20);
  Bytes ruled = {0x20, 'H', 'e', 'l', 'p', 0x20, 0x20, 0x20, 0xC4, 0xC4, 0xC4, 0xC4};
  for (const Case& c : {
           Case{ruled, 9},                                  // blank+H, elp, blank run, run of C4
           Case{{'A', 0x20, 0x20, 0x20, 'B'}, 3},           // A FF 02 (blank+B)
           Case{{0x20, 'a'}, 1},                            // one folded code
           Case{{0x20, 0x7C}, 2},                           // 0xFC would be the escape: no folding
           Case{{0x80}, 2},                                 // FC 80
           Case{{0, 0x1F, 'H', 'i', 0, 0x07}, 6},           // colour changes pass through
           Case{{0, 0x9E, 0x20, 0x20}, 4},                  // 00 FC 9E, then blank+blank
           Case{wide, 4},                                   // FF FF FF 2D
           Case{{}, 0},
       }) {
    Bytes packed = doc::packLine(c.line);
    EXPECT_EQ(doctest::unpack(packed), c.line);
    EXPECT_EQ(packed.size(), c.packedSize) << str(c.line);
  }
  // Every byte value in one line, so the codes the packer uses for itself must also survive as
  // ordinary data.
  Bytes every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<std::uint8_t>(b));
  EXPECT_EQ(doctest::unpack(doc::packLine(every)), every);
}

// Packing "Hello" gains nothing and packing 0xCD would double it, so both are stored as they are,
// with the flag telling the reader which form it has.
TEST(LinePacking, StoresPackedOnlyWhenThatIsShorter) {
  doc::StoredLine plain = doc::storeLine(bytes("Hello"));
  EXPECT_FALSE(plain.isPacked);
  EXPECT_EQ(str(plain.bytes), "Hello");
  doc::StoredLine high = doc::storeLine({0xCD});  // packed would be FC CD
  EXPECT_FALSE(high.isPacked);
  EXPECT_EQ(high.bytes, Bytes{0xCD});
  doc::StoredLine spaced = doc::storeLine(bytes("a          b"));
  EXPECT_TRUE(spaced.isPacked);
  // The count is 9 although there are ten blanks: the tenth is folded into the code for b, 0x80 +
  // 'b'. Twelve characters become four bytes.
  EXPECT_EQ(spaced.bytes, (Bytes{'a', 0xFF, 9, 0x80 + 'b'}));
}

// Changing the text of this sample shifts expected values in several tests. The settings under
// @defaults hold for both pages unless a page gives its own. Two-digit colours are hexadecimal, so
// 17 means 0x17, while the frame character 177 is decimal.
constexpr const char* kTwoPages = R"(@# a comment line
@defaults
@frame-color yellow on blue
@text-color 17
@link-color light-cyan on blue
@selected-color blue on white

@page first
@window 3 2 30x4
@frame double shadow
@continues
@history previous
@default-link 2
Line one {Go on|N>second} and {back|B>back}
     {here|1>first}      spaced

@page second
@window center center 20x6
@frame 177
@overlay
@text-color black on white blinking
@link-color 70
@selected-color 0F
{Next|X>next} {:|:>1} {@|@>2}
@@ at start, {{braces}}
)";

TEST(DocumentCompiler, HeaderIndexAndPageFieldsComeBackAsWritten) {
  doctest::Document d = compileAndRead(kTwoPages);
  EXPECT_EQ(d.headerPos, 0u);
  EXPECT_EQ(d.formatVersion, 200);
  EXPECT_EQ(d.formatMark, 0xFDFC);
  ASSERT_EQ(d.pageCount, 2);
  // The page index follows the header directly, so 68 is also the size of the header.
  EXPECT_EQ(d.pageIndexPos, 68u);

  const doctest::Page& p1 = d.pages[0];
  EXPECT_EQ(p1.frameLeft, 3);
  EXPECT_EQ(p1.frameTop, 2);
  EXPECT_EQ(p1.textCols, 30);
  EXPECT_EQ(p1.textRows, 4);
  EXPECT_EQ(p1.frameStyle, -2);  // double, with a shadow
  // The background is the high digit and the text colour the low one: blue is 1 and yellow is E.
  EXPECT_EQ(p1.frameAttr, 0x1E);
  EXPECT_EQ(p1.textAttr, 0x17);
  EXPECT_EQ(p1.linkAttr, 0x1B);
  EXPECT_EQ(p1.selectedAttr, 0x71);
  // The blank line before the next @page is not counted, which leaves the two lines of text.
  EXPECT_EQ(p1.pageLines, 2);
  EXPECT_EQ(p1.pageLinks, 3);
  EXPECT_EQ(p1.defaultLink, 2);
  EXPECT_EQ(p1.overlay, 0);
  EXPECT_EQ(p1.hasNextPage, 1);
  EXPECT_EQ(p1.historyMode, 2);

  const doctest::Page& p2 = d.pages[1];
  // 20x6 plus the frame, centred: (80 - 22) / 2 + 1 and (25 - 8) / 2 + 1.
  EXPECT_EQ(p2.frameLeft, 30);
  // The division rounds down: 25 - 8 is 17, half of that is 8, and adding 1 gives row 9.
  EXPECT_EQ(p2.frameTop, 9);
  EXPECT_EQ(p2.frameStyle, 177);
  EXPECT_EQ(p2.frameAttr, 0x1E);  // from the defaults
  // Black on white is 0x70, and blinking adds the top bit, 0x80.
  EXPECT_EQ(p2.textAttr, 0xF0);
  EXPECT_EQ(p2.linkAttr, 0x70);
  EXPECT_EQ(p2.selectedAttr, 0x0F);
  EXPECT_EQ(p2.overlay, 1);
  EXPECT_EQ(p2.hasNextPage, 0);
  EXPECT_EQ(p2.historyMode, 1);
  EXPECT_EQ(p2.defaultLink, 1);  // the first link unless the page says otherwise
}

TEST(DocumentCompiler, LinksKeepReadingOrderPlaceHotKeyAndShareJumpRecords) {
  doctest::Document d = compileAndRead(kTwoPages);
  const auto& links = d.pages[0].links;
  ASSERT_EQ(links.size(), 3u);
  // "Line one " is 9 characters, so "Go on" starts in text column 10; the
  // stored length is one less than the link's characters.
  EXPECT_EQ(links[0].line, 1);
  EXPECT_EQ(links[0].column, 10);
  EXPECT_EQ(links[0].length, 4);
  EXPECT_EQ(links[0].hotKey, 'N');
  // Columns count only what is shown, without braces, hot keys or targets. "Go on" fills columns
  // 10 to 14 and " and " fills 15 to 19, so "back" starts in 20.
  EXPECT_EQ(links[1].column, 20);
  EXPECT_EQ(links[1].length, 3);
  EXPECT_EQ(links[2].line, 2);
  EXPECT_EQ(links[2].column, 6);
  EXPECT_EQ(links[2].hotKey, '1');

  // Targets that are pages come back as page numbers from 1, while "next" and "back" are stored as
  // -1 and -2. That is why such a word cannot name a page, as the ReservedPageName case checks.
  EXPECT_EQ(d.jumpTarget(links[0].jumpNo), 2);
  EXPECT_EQ(d.jumpTarget(links[1].jumpNo), -2);
  EXPECT_EQ(d.jumpTarget(links[2].jumpNo), 1);
  const auto& more = d.pages[1].links;
  ASSERT_EQ(more.size(), 3u);
  EXPECT_EQ(d.jumpTarget(more[0].jumpNo), -1);
  EXPECT_EQ(more[1].hotKey, ':');
  EXPECT_EQ(more[1].jumpNo, links[2].jumpNo);  // "1" and "first" are one target
  EXPECT_EQ(more[2].jumpNo, links[0].jumpNo);
  // Six links need only four records, one each for page 2, back, page 1 and next, because links to
  // the same target share one.
  EXPECT_EQ(d.jumps.size(), 4u);
}

TEST(DocumentCompiler, MarkedTextBecomesPairsOfColourChanges) {
  doctest::Document d = compileAndRead(R"(@page p
@window 1 1 60x3
@text-color 1F
@link-color 1E
Plain {red|#light-red} {whole|#4E} {link|K>p} end
{start|S>p}
)");
  const doctest::Page& p = d.pages[0];
  // A mark that names only a text colour keeps the page's background, so light-red on 1F gives 1C.
  // Two hex digits replace both halves, as 4E does.
  EXPECT_EQ(doctest::stretches(p.lines[0], p.textAttr),
            (std::vector<Stretch>{{"Plain ", 0x1F}, {"red", 0x1C}, {" ", 0x1F}, {"whole", 0x4E},
                                  {" ", 0x1F}, {"link", 0x1E}, {" end", 0x1F}}));
  // Each stretch opens with its colour and closes back to the text's.
  std::string raw = str(p.lines[1]);
  // Each change is a zero byte followed by the colour, so the five letters of "start" take 5 + 2 +
  // 2 = 9 bytes. The length is passed because the string begins with a NUL and would otherwise be
  // empty.
  EXPECT_EQ(raw, std::string("\0\x1Estart\0\x1F", 9));
}

TEST(DocumentCompiler, TextIsStoredInTheScreensCharacterSetAndPackedWhereShorter) {
  doctest::Document d = compileAndRead(
      "@page p\n@window 1 1 40x3\n\u2554\u2550\u2550\u2550\u2557 caf\u00e9 \u25b2\u25bc\n"
      "word                              word\n{{x}}\n\n\n");
  const doctest::Page& p = d.pages[0];
  ASSERT_EQ(p.pageLines, 3);  // trailing blank lines belong to no page
  // Each character takes one byte here, however many its UTF-8 form has in the source, so the
  // line's 13 characters make 13 bytes.
  EXPECT_EQ(p.lines[0], (Bytes{0xC9, 0xCD, 0xCD, 0xCD, 0xBB, ' ', 'c', 'a', 'f', 0x82, ' ', 0x1E, 0x1F}));
  EXPECT_TRUE(p.packed[1]);
  // stored holds the bytes as they are in the file, and lines holds them unpacked.
  EXPECT_LT(p.stored[1].size(), p.lines[1].size());
  EXPECT_EQ(doctest::plainText(p.lines[1]), "word                              word");
  EXPECT_FALSE(p.packed[2]);
  EXPECT_EQ(str(p.lines[2]), "{x}");
}

TEST(DocumentCompiler, WritesAfterOtherContentWithTheTrailer) {
  doc::CompileOptions options;
  options.afterContent = true;
  options.leadingContent = Bytes(1000, 0x90);
  Bytes file = doc::compileDocument(kTwoPages, "test.txt", options);
  // Must hold before the subtraction below, since size() is unsigned and a file shorter than 188
  // bytes would wrap round to a huge position.
  ASSERT_GE(file.size(), 1000u + 68 + 188);
  std::size_t trailer = file.size() - 188;
  EXPECT_EQ(file[trailer], 0xFB);
  EXPECT_EQ(file[trailer + 1], 0xFC);
  // After its two mark bytes the trailer holds the position of the document's header, here the
  // length of the content in front of it.
  EXPECT_EQ(doctest::i32At(file, trailer + 2), 1000);
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 1000, options.leadingContent.begin()));

  doctest::Document d = doctest::readDocument(file);
  EXPECT_EQ(d.headerPos, 1000u);
  EXPECT_EQ(d.pageIndexPos, 1068u);  // positions count from the start of the file
  // The same source compiled alone must give the same lines, so the content in front changes
  // positions only.
  doctest::Document plain = compileAndRead(kTwoPages);
  ASSERT_EQ(d.pages.size(), plain.pages.size());
  for (std::size_t k = 0; k < d.pages.size(); ++k) EXPECT_EQ(d.pages[k].lines, plain.pages[k].lines);
}

// A trailer is recognised by FB FC at 188 bytes from the end. The guard adds one byte, so the
// place that counts moves from 212 to 213, where FC now stands instead of FB. A file without the
// mark must keep its length.
TEST(DocumentCompiler, PlainDocumentNeverEndsInSomethingThatLooksLikeATrailer) {
  Bytes looksLikeTrailer(400, 'x');
  looksLikeTrailer[400 - 188] = 0xFB;
  looksLikeTrailer[400 - 187] = 0xFC;
  doc::guardAgainstFalseTrailer(looksLikeTrailer);
  ASSERT_EQ(looksLikeTrailer.size(), 401u);
  EXPECT_NE(looksLikeTrailer[401 - 188], 0xFB);
  Bytes ordinary(400, 'x');
  doc::guardAgainstFalseTrailer(ordinary);
  EXPECT_EQ(ordinary.size(), 400u);
}

TEST(DocumentCompiler, WindowMayTouchTheScreenEdgeWithItsShadow) {
  // 76 columns + frame + shadow ends in column 80; 21 rows + frame + shadow in row 25.
  doctest::Document d = compileAndRead("@page p\n@window 1 1 76x22\n@frame single shadow\nx\n");
  EXPECT_EQ(d.pages[0].frameStyle, -1);
  // Without a shadow the same window can move right and down. With its frame it is 78 by 24, so
  // from column 3 and row 2 it ends exactly in column 80 and row 25.
  EXPECT_NO_THROW(compileAndRead("@page p\n@window 3 2 76x22\n@frame single\nx\n"));
}

TEST(DocumentCompiler, PageOfNoLinesOrLinesHasEmptyTables) {
  doctest::Document d = compileAndRead("@page empty\n@window 5 5 10x3\n@default-link 0\n");
  const doctest::Page& p = d.pages[0];
  EXPECT_EQ(p.pageLines, 0);
  EXPECT_EQ(p.pageLinks, 0);
  EXPECT_EQ(p.defaultLink, 0);
  EXPECT_TRUE(d.jumps.empty());
}

TEST(DocumentCompiler, AllowsTheMostLinesAndLinksAPageHolds) {
  std::string source = "@page p\n@window 1 1 78x5\n";
  // All 255 links use the hot key A, which is allowed because they share one target; only a key
  // with two different targets is a mistake. The page may also hold far more lines than the five
  // rows of its window.
  for (int k = 0; k < 255; ++k) source += "{a|A>p}\n";
  doctest::Document d = compileAndRead(source);
  EXPECT_EQ(d.pages[0].pageLines, 255);
  EXPECT_EQ(d.pages[0].pageLinks, 255);
  EXPECT_EQ(d.pages[0].links[254].line, 255);
}

// Each mistake in a source is reported with the file name, the line and a
// message that says what is wrong.
struct SourceMistake {
  // Becomes part of the test's name, so it must be unique and consist of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  std::string source;
  // Counted from 1, and the line where the writer has to look: a default link beyond the page's
  // links is reported at the @default-link line, although the links come after it.
  int line;
  const char* messagePart;
};

class SourceMistakes : public ::testing::TestWithParam<SourceMistake> {};

TEST_P(SourceMistakes, AreReportedWithFileAndLine) {
  const SourceMistake& m = GetParam();
  try {
    doc::compileDocument(m.source, "manual.txt");
    // Reached only when the source compiles without an error; it ends the test there.
    FAIL() << "no error for " << m.name;
  } catch (const doc::SourceError& e) {
    EXPECT_EQ(e.fileName(), "manual.txt");
    EXPECT_EQ(e.line(), m.line) << e.what();
    EXPECT_NE(e.message().find(m.messagePart), std::string::npos) << e.what();
    // rfind with start position 0 can match only at the beginning, so this checks that what()
    // starts with the file name and line.
    EXPECT_EQ(std::string(e.what()).rfind("manual.txt:" + std::to_string(m.line) + ": ", 0), 0u) << e.what();
  }
}

// GoogleTest finds this function through the namespace of SourceMistake and prints the name
// instead of the raw bytes of the struct.
void PrintTo(const SourceMistake& m, std::ostream* os) { *os << m.name; }

std::string repeated(const std::string& text, int count) {
  std::string s;
  for (int k = 0; k < count; ++k) s += text;
  return s;
}

// Two lines come before the text, so text line k is source line k + 2. The 256th line is thus
// reported at 258, and the 128th line of two links each, which brings the 256th link, at 130.
std::string manyLines(int count, const std::string& line) {
  std::string s = "@page p\n@window 1 1 40x5\n";
  for (int k = 0; k < count; ++k) s += line + "\n";
  return s;
}

// Each page is a single line, so the number of the first page too many, 3278, is also its line.
std::string manyPages(int count) {
  std::string s;
  for (int k = 1; k <= count; ++k) s += "@page p" + std::to_string(k) + "\n";
  return s;
}

// The two cases about size follow from five bytes for each marked letter: two to open, the letter,
// and two to close. Thirty-one of them make 155 bytes, one more than the 154 a line can hold.
// Thirty make 150, which a line can hold, but 219 such lines come to 32850 bytes, beyond the 32766
// a page may have; that mistake belongs to the whole page and is reported at its @page line.
INSTANTIATE_TEST_SUITE_P(
    DocumentCompiler, SourceMistakes,
    ::testing::Values(
        SourceMistake{"UnknownPageName", "@page a\n@window 1 1 20x3\nsee {this|T>nowhere}\n", 3,
                      "no page is named 'nowhere'"},
        SourceMistake{"PageNumberBeyondTheLast", "@page a\n@window 1 1 20x3\n{x|X>2}\n", 3, "there is no page 2"},
        SourceMistake{"LinkNotClosedOnItsLine", "@page a\n@window 1 1 20x3\n{run on|R>a\n}\n", 3,
                      "not closed on this line"},
        SourceMistake{"HotKeyOfTwoPlaces", "@page a\n@window 1 1 20x3\n{one|K>a} {two|K>b}\n@page b\n", 3,
                      "hot key 'K' is taken on page 'a'"},
        SourceMistake{"LinkPastTheWindowEdge", "@page a\n@window 1 1 10x3\n123456 {link|L>a}\n", 3,
                      "outside its line"},
        SourceMistake{"LineLongerThanItsWindow", "@page a\n@window 1 1 10x3\nok\n12345678901\n", 4,
                      "11 characters long; its window is 10 wide"},
        SourceMistake{"WindowOffTheRight", "@page a\n@window 70 1 10x3\nx\n", 2, "runs off the screen"},
        SourceMistake{"WindowOffTheBottom", "@page a\n@window 1 20 10x5\nx\n", 2, "runs off the screen"},
        SourceMistake{"ShadowOffTheScreen", "@page a\n@window 1 1 77x3\n@frame single shadow\nx\n", 3,
                      "with its shadow"},
        SourceMistake{"MoreThan255Lines", manyLines(256, "x"), 258, "more than 255 lines"},
        SourceMistake{"MoreThan255Links", manyLines(128, "{a|A>p} {b|B>p}"), 130, "more than 255 links"},
        SourceMistake{"LowerCaseHotKey", "@page a\n@window 1 1 20x3\n{x|a>a}\n", 3, "is not a capital letter"},
        SourceMistake{"PunctuationHotKey", "@page a\n@window 1 1 20x3\n{x|!>a}\n", 3, "is not a capital letter"},
        SourceMistake{"LinkWithoutTarget", "@page a\n@window 1 1 20x3\n{x|A}\n", 3, "K>target"},
        SourceMistake{"DuplicatePageName", "@page a\nx\n@page a\n", 3, "already exists"},
        SourceMistake{"ReservedPageName", "@page next\n", 1, "cannot name a page"},
        SourceMistake{"TextBeforeAnyPage", "hello\n@page a\n", 1, "before the first @page"},
        SourceMistake{"UnknownSetting", "@page a\n@colour red\n", 2, "unknown setting '@colour'"},
        SourceMistake{"UnknownColour", "@page a\n@text-color pink on blue\n", 2, "unknown colour 'pink'"},
        SourceMistake{"BrightBackground", "@page a\n@text-color blue on yellow\n", 2, "background"},
        SourceMistake{"DefaultLinkBeyondTheLinks", "@page a\n@default-link 2\n{x|X>a}\n", 2, "has 1 links"},
        SourceMistake{"StrayClosingBrace", "@page a\nx } y\n", 2, "'}' without a '{'"},
        SourceMistake{"NestedMarkup", "@page a\n{a {b|#red}|A>a}\n", 2, "do not nest"},
        SourceMistake{"TabCharacter", "@page a\n\tindented\n", 2, "tab character"},
        SourceMistake{"CharacterNotOnTheScreen", "@page a\nan em dash \u2014 here\n", 2, "U+2014"},
        SourceMistake{"TooManyColourChanges", manyLines(1, repeated("{a|#red}", 31)), 3, "at most 154 fit"},
        SourceMistake{"PageTextBeyondItsOffsets", manyLines(219, repeated("{a|#red}", 30)), 1, "at most 32766"},
        SourceMistake{"MoreThan3277Pages", manyPages(3278), 3278, "at most 3277 pages"},
        SourceMistake{"NoPagesAtAll", "@# nothing here\n", 1, "has no pages"}),
    [](const ::testing::TestParamInfo<SourceMistake>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lyra
