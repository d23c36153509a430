// Poems in any script on the virtual console: files of UTF-8 and of code
// page 437 read and written back, typing, poem names and printing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/SavePoem.h"
#include "platform/printer/PrinterChoice.h"
#include "print/PrintPoem.h"
#include "support/CapturePrinter.h"
#include "support/PdfTools.h"
#include "support/ProgramHarness.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::runScreen;
using test::ScreenEnd;

constexpr int kWidth = 50;

// The line under the cursor is stored at the box's width: `characters`
// blanks short of it, in bytes.
std::string blanksAfter(std::size_t characters) { return std::string(kWidth - characters, ' '); }

void scriptRetrieve(VirtualConsole& c, const char* name = "odd") { c.alt().type("LY").type(name).key('\r'); }

// Retrieve, then Save with nothing typed between.
struct FileCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> shown;  // the poem's lines after Retrieve, in UTF-8
  std::string saved;
};

TEST(UnicodePoemFiles, ReadAsTheirEncodingAndWrittenBackInIt) {
  const FileCase cases[] = {
      {"plain ASCII", "Roses are red\r\nviolets\r\n", {"Roses are red", "violets"},
       "Roses are red" + blanksAfter(13) + "\r\nviolets\r\n"},
      {"UTF-8 with accents, em dash, Polish and Greek",
       "Le caf\xC3\xA9 \xE2\x80\x94 Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE\r\n",
       {"Le café — Zażółć", "Καλή"},
       "Le caf\xC3\xA9 \xE2\x80\x94 Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87" + blanksAfter(16) +
           "\r\n\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE\r\n"},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBFNo\xC3\xABl\r\n", {"Noël"},
       "\xEF\xBB\xBFNo\xC3\xABl" + blanksAfter(4) + "\r\n"},
      {"code page 437 with accents and box rules", "caf\x82 \x8A \x96\r\n\xC9\xCD\xBB\r\n",
       {"café è û", "╔═╗"}, "caf\x82 \x8A \x96" + blanksAfter(8) + "\r\n\xC9\xCD\xBB\r\n"},
      {"a line valid in both is UTF-8", "caf\xC3\xA9\r\n", {"café"}, "caf\xC3\xA9" + blanksAfter(4) + "\r\n"},
      {"not UTF-8 but code page 437", "\x82t\x82 \xC3\r\n", {"été ├"}, "\x82t\x82 \xC3" + blanksAfter(5) + "\r\n"},
      {"decomposed accents are composed", "e\xCC\x81t\xC3\xA9\r\n", {"été"},
       "\xC3\xA9t\xC3\xA9" + blanksAfter(3) + "\r\n"},
      {"control bytes of an ASCII file stay", "a\tb\r\n", {"a\u25CBb"}, "a\tb" + blanksAfter(3) + "\r\n"},
  };
  for (const FileCase& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.poemDir.write("ODD.POM", k.bytes);
    scriptRetrieve(h.console);
    h.resume();
    ASSERT_EQ(h.settings().fileName, "ODD") << h.screen();
    ASSERT_EQ(h.poem().lineCount, static_cast<int>(k.shown.size()));
    for (std::size_t i = 0; i < k.shown.size(); ++i) {
      const int line = static_cast<int>(i) + 1;
      std::string held = h.lineUtf8(line);
      if (line == 1) held.erase(held.find_last_not_of(' ') + 1);
      EXPECT_EQ(held, k.shown[i]) << "line " << line;
      const EditWindow& w = h.program->window;
      EXPECT_EQ(h.console.utf8Text(w.firstTextRow + line - 1, w.textLeft, static_cast<int>(h.line(line).size())),
                h.lineUtf8(line));
    }
    h.console.alt().type("SYY\r");
    h.resume();
    EXPECT_EQ(h.poemDir.read("ODD.POM"), k.saved);
  }
}

// Counted in characters: 60 letters of two bytes each fit the box whole;
// 80 are split at the blank after the 74th.
TEST(UnicodePoemFiles, LongLinesAreMeasuredAndSplitInCharacters) {
  std::string sixty, eighty;
  for (int i = 0; i < 12; ++i) sixty += "\xC5\xBC\xC3\xB3\xC5\x82w ";  // "żółw " 5 characters, 8 bytes
  for (int i = 0; i < 16; ++i) eighty += "\xC5\xBC\xC3\xB3\xC5\x82w ";
  ProgramHarness h;
  h.poemDir.write("ODD.POM", sixty + "\r\n" + eighty + "\r\n");
  scriptRetrieve(h.console);
  h.console.key(' ');  // past the notice of split lines
  h.resume();
  ASSERT_EQ(h.settings().fileName, "ODD") << h.screen();
  ASSERT_EQ(h.poem().lineCount, 3);
  EXPECT_EQ(h.settings().screenWidth, 74);
  EXPECT_EQ(h.lineUtf8(2), eighty.substr(0, 15 * 8 - 1));  // 15 words, 74 characters, 119 bytes
  EXPECT_EQ(h.lineUtf8(3), eighty.substr(15 * 8));          // the last word and its blank
}

TEST(UnicodePoemFiles, CharactersThatTakeNoSingleCellAreRefusedAndThePoemIsKept) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* named;  // the start of row 9
  };
  const Case cases[] = {
      {"a wide character", "ok\r\n\xE4\xB8\xAD\r\n", "Line 2 of ODD.POM holds the character U+4E2D,"},
      {"a zero-width joiner", "a\xE2\x80\x8D" "b \xC3\xA9\r\n", "Line 1 of ODD.POM holds the character U+200D,"},
      {"a control character in UTF-8", "caf\xC3\xA9\x07\r\n", "Line 1 of ODD.POM holds the character U+0007,"},
      {"an accent that makes no letter", "q\xCC\x81 \xC3\xA9\r\n", "Line 1 of ODD.POM holds the character U+0301,"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.settings().fileName = "MINE";
    h.setPoem({"the poem in memory"});
    h.poemDir.write("ODD.POM", k.bytes);
    scriptRetrieve(h.console);
    h.resume();
    EXPECT_EQ(h.console.text(7, 27, 27), "***** POEM NOT LOADED *****") << h.screen();
    const std::string named = k.named;
    EXPECT_EQ(h.console.text(9, 8, static_cast<int>(named.size())), named);
    EXPECT_EQ(h.console.text(10, 8, 66), "which takes no single column on screen, so the file is not loaded.");
    EXPECT_EQ(h.settings().fileName, "MINE");
    EXPECT_EQ(h.line(1).substr(0, 19), "the poem in memory ");
    EXPECT_EQ(h.poemDir.read("ODD.POM"), k.bytes);
  }
}

// A code page 437 poem keeps its bytes while it holds only what the code
// page has; a letter beyond it makes that save UTF-8, and the screen says so.
TEST(UnicodePoemFiles, CodePagePoemStaysSoUntilALetterNeedsUtf8) {
  struct Case {
    const char* what;
    const char* typed;  // UTF-8, at the end of line 2
    std::string line2;  // as saved
    bool notice;
  };
  const Case cases[] = {
      {"ASCII typed", " x", "cr\x8Ame x" + blanksAfter(7), false},
      {"a letter of the code page typed", " \xC3\xA9", "cr\x8Ame \x82" + blanksAfter(7), false},
      {"a letter beyond it typed", " \xC5\x82", "cr\xC3\xA8me \xC5\x82" + blanksAfter(7), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ProgramHarness h;
    h.poemDir.write("OLD.POM", "caf\x82\r\ncr\x8Ame\r\n\xB0\xB1\xB2\r\n");
    scriptRetrieve(h.console, "old");
    h.console.extended(0x50).extended(0x4F).typeUtf8(k.typed);
    h.resume();
    h.console.type("YY\r");
    EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned);
    const std::string line1 = k.notice ? "caf\xC3\xA9" : "caf\x82";
    const std::string line3 = k.notice ? "\xE2\x96\x91\xE2\x96\x92\xE2\x96\x93" : "\xB0\xB1\xB2";
    EXPECT_EQ(h.poemDir.read("OLD.POM"), line1 + blanksAfter(4) + "\r\n" + k.line2 + "\r\n" + line3 + "\r\n");
    const std::string notice = "Saved as UTF-8: code page 437 cannot hold all its letters.";
    EXPECT_EQ(h.console.text(17, 20, static_cast<int>(notice.size())),
              k.notice ? notice : std::string(notice.size(), ' '));
    EXPECT_EQ(h.console.text(15, 20, 15), "Saving file as ");

    // The file is UTF-8 from then on: the next save says nothing more.
    h.console.clearSounds();
    h.console.type("YY\r");
    EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned);
    EXPECT_EQ(h.console.text(17, 20, 15), std::string(15, ' '));
  }
}

TEST(UnicodePoemFiles, NewPoemsAndTheWorkFileAreUtf8) {
  ProgramHarness h;
  h.poemDir.write("OLD.POM", "caf\x82\r\n");
  scriptRetrieve(h.console, "old");
  h.console.alt().type("NY");  // a new poem
  h.console.typeUtf8("caf\xC3\xA9");
  h.resume();
  h.console.type("YY\r");
  EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(h.poemDir.read("WORKFILE.POM"), "caf\xC3\xA9" + blanksAfter(4) + "\r\n");
  EXPECT_EQ(h.console.text(17, 20, 15), std::string(15, ' '));
}

// Columns, the indicator and the word keys count characters, not bytes.
TEST(UnicodeTyping, EveryScriptIsTypedOneColumnACharacter) {
  ProgramHarness h;
  const std::string line = "No\xC3\xABl \xE2\x80\x94 \xC3\xA0 la fen\xC3\xAAtre, \xE2\x80\x9C" "ici\xE2\x80\x9D";
  h.console.key(' ').typeUtf8(line);
  h.run();
  const EditWindow& w = h.program->window;
  EXPECT_EQ(h.console.utf8Text(w.firstTextRow, w.textLeft, 26), line);
  EXPECT_EQ(h.console.text(1, 65, 15), " Row 1 Col 27  ");
  EXPECT_EQ(h.editor().cursorCol, 27);

  // Ctrl-Left to the quoted word, Ctrl-Right back past it; a wide
  // character and a lone accent only ring the bell.
  h.console.clearSounds();
  h.console.extended(0x4F).extended(0x73).extended(0x73);
  h.console.character(U'\u4E2D').character(U'\u0301');
  h.resume();
  EXPECT_EQ(h.editor().cursorCol, 13);  // on "fenêtre,"
  ASSERT_EQ(h.console.sounds().size(), 2u);
  EXPECT_EQ(h.console.sounds()[0].frequency, 0);
  EXPECT_EQ(h.lineUtf8(1).substr(0, line.size()), line);

  // An accent typed after a letter joins it; the cursor stays after it.
  h.console.extended(0x4F).type(" Zaz").character(U'\u0307').typeUtf8("\xC3\xB3\xC5\x82\xC4\x87");
  h.resume();
  EXPECT_EQ(h.lineUtf8(1).substr(0, line.size() + 11), line + " Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");
  EXPECT_EQ(h.editor().cursorCol, 34);
}

TEST(UnicodeNames, PoemNamesOfAnyScriptAreUpperCased) {
  ProgramHarness h;
  h.setPoem({"w"});
  h.console.type("YY").typeUtf8("\xC5\xBC\xC3\xB3\xC5\x82w").key('\r');  // żółw
  EXPECT_EQ(runScreen(h, savePoem).end, ScreenEnd::Returned);
  EXPECT_EQ(h.settings().fileName, "\xC5\xBB\xC3\x93\xC5\x81W");  // ŻÓŁW
  EXPECT_TRUE(h.poemDir.exists("\xC5\xBB\xC3\x93\xC5\x81W.POM"));
  EXPECT_EQ(h.console.utf8Text(15, 20, 15 + static_cast<int>(h.settings().poemDir.size()) + 8),
            "Saving file as " + h.settings().poemDir + "\xC5\xBB\xC3\x93\xC5\x81W.POM");

  // Typed in lower case again, in Greek too, the name finds its file.
  ProgramHarness again;
  again.poemDir.write("\xCE\xA0\xCE\x9F\xCE\x8A\xCE\x97\xCE\x9C\xCE\x91.POM", "\xCE\xB1\r\n");  // ΠΟΊΗΜΑ
  again.console.alt().type("LY").typeUtf8("\xCF\x80\xCE\xBF\xCE\xAF\xCE\xB7\xCE\xBC\xCE\xB1").key('\r');
  again.resume();
  EXPECT_EQ(again.settings().fileName, "\xCE\xA0\xCE\x9F\xCE\x8A\xCE\x97\xCE\x9C\xCE\x91") << again.screen();
  EXPECT_EQ(again.console.utf8Text(2, 1, 19), " File Name = \xCE\xA0\xCE\x9F\xCE\x8A\xCE\x97\xCE\x9C\xCE\x91");
  EXPECT_EQ(again.line(1).substr(0, 1), "\xE0");  // α, byte 224 of the code page
}

TEST(UnicodePrinting, TheLinePrinterGetsCodePageBytesAndQuestionMarksForTheRest) {
  ProgramHarness h;
  test::CapturePrinter printer;
  test::rebuildProgram(h, h.files, printer);
  h.setPoemText({U"Za\u017C\u00F3\u0142\u0107 caf\u00E9", U"\u2591"});
  h.console.type("Y");
  EXPECT_EQ(runScreen(h, printPoem).end, ScreenEnd::Returned);
  EXPECT_EQ(printer.bytes, "\r\n     Za?\xA2?? caf\x82\r\n     \xB0\r\n\f\r\n\x1b@\r\n");
  EXPECT_EQ(h.console.text(21, 10, 62), "The printer lacks some of this poem's letters: they print as ?");

  // Said before the job, for two seconds; a poem the code page holds goes
  // out at once.
  for (const bool lacking : {true, false}) {
    ProgramHarness p;
    test::CapturePrinter watched;
    test::rebuildProgram(p, p.files, watched);
    p.setPoemText({lacking ? U"\u0142" : U"caf\u00E9"});
    long long begunAt = -1;
    watched.onBegin = [&] { begunAt = p.console.now(); };
    p.console.type("Y");
    EXPECT_EQ(runScreen(p, printPoem).end, ScreenEnd::Returned);
    EXPECT_EQ(begunAt, lacking ? 2000 : 0) << lacking;
  }
}

// A printer that draws its own pages gets the poem in UTF-8, every
// character of it, and the 80 columns of a printed line are characters.
TEST(UnicodePrinting, PagesDrawnHereShowEveryCharacter) {
  ProgramHarness h;
  test::CapturePrinter printer;
  printer.utf8 = true;
  test::rebuildProgram(h, h.files, printer);
  h.setPoemText({U"Za\u017C\u00F3\u0142\u0107 \u2014 \u201Cici\u201D", std::u32string(76, U'\u0142')});
  h.console.type("Y");
  EXPECT_EQ(runScreen(h, printPoem).end, ScreenEnd::Returned);
  std::string fullLine = "     ";
  for (int i = 0; i < 75; ++i) fullLine += "\xC5\x82";
  EXPECT_EQ(printer.bytes, "\r\n     Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x80\x94 \xE2\x80\x9C" "ici\xE2\x80\x9D\r\n" +
                               fullLine + "\r\n\xC5\x82\r\n\f\r\n\x1b@\r\n");
  EXPECT_EQ(h.console.text(21, 10, 62), std::string(62, ' '));  // nothing to say before the job
  EXPECT_LT(h.console.now(), 1000);
}

TEST(UnicodePrinting, APdfShowsPolishGreekAndTypographicQuotes) {
  if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  test::TempDir out;
  const std::string path = (out.path() / "poem.pdf").string();
  ProgramHarness h;
  std::unique_ptr<Printer> printer = makePrinter({path, false});
  test::rebuildProgram(h, h.files, *printer);
  h.setPoemText({U"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144",
                 U"\u039A\u03B1\u03BB\u03AE \u03BD\u03CD\u03C7\u03C4\u03B1", U"No\u00EBl \u2014 \u201Cici\u201D"});
  h.settings().fileName = "\xC5\xBB\xC3\x93\xC5\x81W";
  printWholePoem(*h.program);
  const std::string text = test::pdfLayoutText(path);
  for (const char* line : {"Zażółć gęślą jaźń", "Καλή νύχτα", "Noël — “ici”"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " not in\n" << text;
  EXPECT_NE(test::pdfInfo(path).find("ŻÓŁW"), std::string::npos);
}

}  // namespace
}  // namespace lyra
