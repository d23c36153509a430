/*
 * Prints poems to PDF files and reads them back with the poppler tools, so the checks see pages,
 * fonts and word positions instead of raw PDF bytes. The helpers turn the tools' text into lines,
 * pages, fields and boxes, and the fixture gives each of its tests a folder and skips them where
 * the tools are missing. The last two tests make no PDF: one reads the screen row that tells where
 * a job went, the other tries the choice of paper.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printer/DocumentFilePrinter.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PdfPrinter.h"
#include "platform/printer/PrinterChoice.h"
#include "print/PrintPoem.h"
#include "support/CapturePrinter.h"
#include "support/PdfTools.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::TempDir;

constexpr double kPointsPerMm = 72 / 25.4;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The pages of `pdftotext -layout`, each as its lines (trailing empty
// lines left out).
std::vector<std::vector<std::string>> layoutPages(const std::string& path) {
  std::vector<std::vector<std::string>> pages;
  std::string text = test::pdfLayoutText(path);
  std::size_t start = 0;
  // pdftotext ends each page with a form feed, so a page is the text up to the next feed. Two
  // feeds give two pages, and anything after the last feed would be dropped.
  for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
    std::vector<std::string> lines = linesOf(text.substr(start, feed - start));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    pages.push_back(lines);
  }
  return pages;
}

// The match is anchored at the start of the line and includes the colon, so asking for "Page"
// would not find "Pages". The padding after the colon is skipped, and a field that is not there
// gives an empty string.
std::string infoField(const std::string& info, const std::string& field) {
  for (const std::string& line : linesOf(info))
    if (line.rfind(field + ":", 0) == 0) return line.substr(line.find_first_not_of(' ', field.size() + 1));
  return {};
}

struct WordBox {
  double xMin, yMin, xMax;
  std::string word;
};

std::vector<WordBox> wordBoxes(const std::string& path) {
  std::vector<WordBox> boxes;
  // The raw string needs its own delimiter because the pattern itself holds a bracket followed by
  // a quote. yMax is matched but not captured, which makes the word group 4.
  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  const std::string text = test::pdfWordBoxes(path);
  for (std::sregex_iterator it(text.begin(), text.end(), kWord), end; it != end; ++it)
    boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
  return boxes;
}

class PdfPrint : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  }
  TempDir out;
  std::string path(const std::string& name) const { return (out.path() / name).string(); }
};

TEST_F(PdfPrint, ThreePagePoemInBoldfaceReadsBackAsPrinted) {
  test::ProgramHarness h;
  std::unique_ptr<Printer> printer = makePrinter({path("sonnet.pdf"), false}, a4Paper());
  test::rebuildProgram(h, h.files, *printer);
  // The bytes above 0x7f are code page 437: 0x82 is é and 0xb0 to 0xb2 are the shades, and they
  // must come back as the same characters in UTF-8.
  h.setPoem({"Shall I compare thee", "  to a summer's day?", "", "caf\x82 \xb0\xb1\xb2 \xc9\xcd\xbb", "five", "six",
             "seven", "eight", "nine"});
  // The literal is split because E is a hex digit and would be read as part of the escape.
  h.settings().printCodes = "\x1b" "E";
  // Nine lines at four a page make pages of 4, 4 and 1.
  h.settings().pageLength = 4;
  h.settings().fileName = "SONNET";
  printWholePoem(*h.program);

  const std::string info = test::pdfInfo(path("sonnet.pdf"));
  EXPECT_EQ(infoField(info, "Pages"), "3");
  EXPECT_EQ(infoField(info, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(infoField(info, "Title"), "SONNET");
  EXPECT_EQ(infoField(info, "Creator"), "LYRAFORM");

  // Each page starts with the empty style line or the line after the form
  // feed; the indentation of line 2 is kept against the margin.
  const std::vector<std::vector<std::string>> expected = {
      {"Shall I compare thee", "  to a summer's day?", "", "café ░▒▓ ╔═╗"}, {"five", "six", "seven", "eight"}, {"nine"}};
  EXPECT_EQ(layoutPages(path("sonnet.pdf")), expected);

  // Every font is embedded as a subset, and the text is in the bold face.
  const std::vector<std::string> fonts = linesOf(test::pdfFonts(path("sonnet.pdf")));
  ASSERT_GT(fonts.size(), 2u);
  // pdffonts prints two heading lines first, so the fonts start at index 2, and the size check
  // above makes sure there is at least one.
  for (std::size_t i = 2; i < fonts.size(); ++i) {
    EXPECT_NE(fonts[i].find("DejaVuSansMono-Bold "), std::string::npos) << fonts[i];
    EXPECT_TRUE(std::regex_search(fonts[i], std::regex(R"(^[A-Z]{6}\+)"))) << "not a subset: " << fonts[i];
    EXPECT_TRUE(std::regex_search(fonts[i], std::regex(R"( yes +yes +yes )"))) << "not embedded: " << fonts[i];
  }
}

TEST_F(PdfPrint, EightyColumnsFitBothPapersAtSixLinesAnInch) {
  for (const PaperSize& paper : {a4Paper(), letterPaper()}) {
    PdfPrinter printer(std::make_unique<DocumentFilePrinter>(path("wide.pdf")), paper);
    printer.beginJob("WIDE");
    // 80 letters fill line one, 79 blanks put the W in column 80 of line two, and line three
    // switches style before its M. Each line holds one word, hence three boxes.
    printer.send(std::string(80, 'M') + "\r\n" + std::string(79, ' ') + "W\r\n\x1b" "4" + "M\r\n");
    printer.endJob();
    const std::vector<WordBox> boxes = wordBoxes(path("wide.pdf"));
    ASSERT_EQ(boxes.size(), 3u) << paper.name;
    const double margin = 12 * kPointsPerMm;
    EXPECT_GE(boxes[0].xMin, margin) << paper.name;
    EXPECT_LE(boxes[0].xMax, paper.widthPoints - margin) << paper.name;
    // Column 80 of the next line ends where the first line ends, 1/6 inch lower;
    // the italic M stands under the first column.
    EXPECT_NEAR(boxes[1].xMax, boxes[0].xMax, 0.1) << paper.name;
    EXPECT_NEAR(boxes[1].yMin - boxes[0].yMin, 12, 0.01) << paper.name;
    EXPECT_NEAR(boxes[2].xMin, boxes[0].xMin, 0.1) << paper.name;
    const std::string size = infoField(test::pdfInfo(path("wide.pdf")), "Page size");
    EXPECT_EQ(size, paper.name == "A4" ? "595.276 x 841.89 pts (A4)" : "612 x 792 pts (letter)");
  }
}

TEST_F(PdfPrint, TheFileIsReplacedOnlyByAWholeJob) {
  test::ProgramHarness h;
  std::unique_ptr<Printer> printer = makePrinter({path("poem.pdf"), false}, a4Paper());
  test::rebuildProgram(h, h.files, *printer);
  out.write("poem.pdf", "older");
  h.setPoem({"first"});

  // A job stopped by a failure leaves the older file and no hidden one.
  h.settings().leftMargin = -1;
  EXPECT_THROW(printWholePoem(*h.program), ProgramError);
  EXPECT_EQ(out.read("poem.pdf"), "older");

  h.settings().leftMargin = 5;
  printWholePoem(*h.program);
  EXPECT_EQ(out.read("poem.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(layoutPages(path("poem.pdf")), (std::vector<std::vector<std::string>>{{"first"}}));
  // The directory iterator lists hidden files too, so a leftover temporary file would show up
  // here.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"poem.pdf"});
}

TEST_F(PdfPrint, AFileThatCannotBeWrittenIsTheFileSystemsError) {
  struct Case {
    const char* name;
    std::string path;
    ErrorKind kind;
  };
  std::filesystem::create_directory(out.path() / "folder.pdf");
  const std::vector<Case> cases = {
      {"missing folder", path("no/such/folder/poem.pdf"), ErrorKind::PathNotFound},
      {"a folder in the way", path("folder.pdf"), ErrorKind::PathFileAccessError},
  };
  for (const Case& c : cases) {
    test::ProgramHarness h;
    std::unique_ptr<Printer> printer = makePrinter({c.path, false}, a4Paper());
    test::rebuildProgram(h, h.files, *printer);
    h.setPoem({"kept"});
    try {
      printWholePoem(*h.program);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.name;
    }
    EXPECT_EQ(h.line(1), "kept") << c.name;
  }
}

TEST(PrintPoem, AJobThatBecameAFileSaysWhereItIs) {
  struct Case {
    std::string location;
    std::string row21;
  };
  // The path has 10 + 70 + 1 + 8 = 89 characters. The row keeps its last 65 behind three dots: 11
  // + 3 + 56 + 9 = 79 characters, with the file name whole.
  const std::string longFolder = "/home/ann/" + std::string(70, 'p') + "/";
  const std::vector<Case> cases = {
      {"", ""},
      {"/home/ann/poem.pdf", "Printed to /home/ann/poem.pdf"},
      {longFolder + "poem.pdf", "Printed to ..." + std::string(56, 'p') + "/poem.pdf"},
  };
  for (const Case& c : cases) {
    test::ProgramHarness h;
    test::CapturePrinter printer;
    printer.location = c.location;
    test::rebuildProgram(h, h.files, printer);
    h.console.type("y");
    printPoem(*h.program);
    std::string row = h.console.rowText(21);
    // On a blank row this erase empties the string and the next one gets npos + 1, which is 0, so
    // the result is an empty string.
    row.erase(0, row.find_first_not_of(' '));
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, c.row21) << c.location;
    EXPECT_EQ(printer.jobsEnded, 1);
  }
}

TEST(PaperSize, TheWritersLocaleThenTheMachinesPaperFileThenLang) {
  struct Case {
    PaperSources sources;
    const char* paper;
  };
  // lcAll is asked first, then lcPaper, the paper file and lang. C and POSIX name no country and
  // are passed over, as is the file's "legal", which leaves the choice to fr_FR and so to A4. With
  // nothing set it is A4.
  const std::vector<Case> cases = {
      {{"", "", "letter\n", ""}, "Letter"},
      {{"", "", "# the machine's paper\n\n  A4 \n", "en_US.UTF-8"}, "A4"},
      {{"", "en_US.UTF-8", "a4\n", ""}, "Letter"},
      {{"de_DE.UTF-8", "en_US.UTF-8", "letter", ""}, "A4"},
      {{"C.UTF-8", "POSIX", "", "en_CA.UTF-8"}, "Letter"},
      {{"", "", "legal\n", "fr_FR@euro"}, "A4"},
      {{"", "", "", "es_MX"}, "Letter"},
      {{"", "", "", ""}, "A4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(choosePaper(c.sources).name, c.paper)
        << c.sources.lcAll << "|" << c.sources.lcPaper << "|" << c.sources.paperFile << "|" << c.sources.lang;
}

}  // namespace
}  // namespace lyra
