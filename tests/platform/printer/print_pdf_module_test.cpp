#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "platform/files/ProgramLocation.h"
#include "platform/printer/DocumentFilePrinter.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PdfModule.h"
#include "platform/printer/PdfPrinter.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

std::string outputOf(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, got);
  return out;
}

const std::vector<std::string> kPdfLibraries = {"libcairo", "libfontconfig", "libfreetype", "libpixman",
                                                "libX11",   "libxcb",        "libpng",      "libbrotli"};

// The editor starts without the PDF libraries; they come with the module.
TEST(PdfModule, OnlyTheModuleLinksThePdfLibraries) {
  const std::string editor = outputOf("ldd '" LYRAFORM_BINARY "' 2>&1");
  ASSERT_NE(editor.find("libc.so"), std::string::npos) << editor;
  for (const std::string& library : kPdfLibraries)
    EXPECT_EQ(editor.find(library), std::string::npos) << library << " in\n" << editor;

  const std::string modulePath = findModulePath(kPdfModuleFile);
  ASSERT_FALSE(modulePath.empty()) << "the PDF module was not found beside the tests";
  const std::string module = outputOf("readelf -d '" + modulePath + "' 2>&1");
  EXPECT_NE(module.find("[libcairo.so"), std::string::npos) << module;
  EXPECT_NE(module.find("[libfontconfig.so"), std::string::npos) << module;
}

std::string fileText(const std::string& path) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "r"), std::fclose);
  char buffer[4096];
  for (std::size_t got; file && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) text.append(buffer, got);
  return text;
}

// The drawing runs apart: after a PDF print the editor's own process has
// none of the PDF libraries mapped, and holds none of their memory.
TEST(PdfModule, APrintLeavesNoPdfLibraryInTheEditor) {
  test::TempDir out;
  const std::string pdfPath = (out.path() / "poem.pdf").string();
  PdfPrinter printer(std::make_unique<DocumentFilePrinter>(pdfPath), a4Paper(), JobEncoding::Utf8);
  printer.beginJob("POEM");
  printer.send("Roses are red\r\n");
  printer.endJob();
  EXPECT_EQ(out.read("poem.pdf").substr(0, 5), "%PDF-");
  const std::string maps = fileText("/proc/self/maps");
  for (const std::string& library : kPdfLibraries)
    EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped after printing";
}

// A program started with SIGCHLD ignored has its children reaped by the
// system, so the drawing's exit status is never seen: the PDF still
// comes, told whole by its own length.
TEST(PdfModule, ThePdfComesWholeWhenTheSystemReapsTheDrawing) {
  test::TempDir out;
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGCHLD, &ignore, &before);
  PdfPrinter printer(std::make_unique<DocumentFilePrinter>((out.path() / "poem.pdf").string()), a4Paper(),
                     JobEncoding::Utf8);
  printer.beginJob("POEM");
  printer.send("Roses are red\r\n");
  EXPECT_NO_THROW(printer.endJob());
  ::sigaction(SIGCHLD, &before, nullptr);
  EXPECT_EQ(out.read("poem.pdf").substr(0, 5), "%PDF-");
}

// Without a module that loads, printing to a PDF file shows the printer's
// error screen, creates no file and leaves the poem as it was.
TEST(PdfModule, AMissingOrBrokenModuleMeansNoPrinter) {
  struct Case {
    const char* what;
    std::string module;  // a name in the harness's poem folder, or empty
    std::string contents;
  };
  const std::vector<Case> cases = {
      {"no module installed", "", ""},
      {"a module file that is not a library", "lyraform-pdf.so", "not a library\n"},
      {"a module that is gone", "gone.so", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ProgramHarness h;
    std::string modulePath;
    if (!c.module.empty()) {
      modulePath = (h.poemDir.path() / c.module).string();
      if (!c.contents.empty()) h.poemDir.write(c.module, c.contents);
    }
    const std::string pdfPath = (h.poemDir.path() / "poem.pdf").string();
    PdfPrinter printer(std::make_unique<DocumentFilePrinter>(pdfPath), a4Paper(), JobEncoding::Utf8, modulePath);
    test::rebuildProgram(h, h.files, printer);
    h.console.key(' ').type("Roses are red,").key(kKeyEnter).type("violets are blue").wait(100);
    h.console.alt().type("py");
    h.run();  // stops while the error screen waits for its key
    EXPECT_EQ(h.console.text(1, 1, 37), "***** ERROR *****  Device unavailable") << h.screen();
    EXPECT_EQ(h.console.text(10, 1, 22), "Printer not available.");
    EXPECT_FALSE(h.poemDir.exists("poem.pdf"));
    EXPECT_EQ(h.line(1).substr(0, 14), "Roses are red,");
    EXPECT_EQ(h.line(2).substr(0, 17), "violets are blue ");
  }
}

}  // namespace
}  // namespace lyra
