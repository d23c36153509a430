// Print with no destination chosen and no default queue: a PDF of the
// poem's name in the poem folder; and "{name}" in a destination.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "platform/printer/DefaultQueue.h"
#include "platform/printer/DefaultQueueFallback.h"
#include "platform/printer/DocumentFilePrinter.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PrinterChoice.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::TempDir;

// A spooler status client that answers as told.
std::string fakeStatusClient(const TempDir& dir, const std::string& script) {
  dir.write("lpstat", "#!/bin/sh\n" + script);
  const std::string path = (dir.path() / "lpstat").string();
  ::chmod(path.c_str(), 0755);
  return path;
}

void printThePoem(ProgramHarness& h, const std::string& name) {
  h.settings().fileName = name;
  h.console.alt().type("py").wait(3000);
  h.resume();
}

TEST(DefaultQueue, TheSpoolerSaysWhetherItHasOne) {
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  TempDir dir;
  struct Case {
    const char* script;
    bool hasQueue;
  };
  const Case cases[] = {
      {"echo 'system default destination: office'\n", true},
      {"echo 'no system default destination'\n", false},
      {"echo 'lpstat: Scheduler is not responding.' >&2; exit 1\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(spoolerHasDefaultQueue(fakeStatusClient(dir, c.script)), c.hasQueue) << c.script;
  EXPECT_FALSE(spoolerHasDefaultQueue((dir.path() / "no-such-client").string()));
  // A client that never answers is given up at the deadline.
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(spoolerHasDefaultQueue(fakeStatusClient(dir, "exec sleep 30\n"), 200));
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  // A queue named for the spooler's client counts as one.
  ::setenv("PRINTER", "office", 1);
  EXPECT_TRUE(spoolerHasDefaultQueue((dir.path() / "no-such-client").string()));
  ::unsetenv("PRINTER");
}

// The whole program with the printer the command line gives when it names
// none, and a spooler whose status client reports no default queue.
TEST(DefaultQueue, WithoutOnePrintWritesNamePdfInThePoemFolderAndSaysSo) {
  ::unsetenv("LPDEST");
  ::unsetenv("PRINTER");
  TempDir bin;
  fakeStatusClient(bin, "echo 'no system default destination'\n");
  const std::string path = bin.path().string() + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  ProgramHarness h;
  std::unique_ptr<Printer> printer = makePrinter({"", false}, a4Paper());
  test::rebuildProgram(h, h.files, *printer);
  h.setPoem({"a line to print"});
  printThePoem(h, "SONNET");
  ASSERT_TRUE(h.poemDir.exists("SONNET.pdf")) << h.screen();
  EXPECT_EQ(h.poemDir.read("SONNET.pdf").substr(0, 5), "%PDF-");
  // What the notice after the job tells.
  EXPECT_EQ(printer->jobLocation(), (std::filesystem::canonical(h.poemDir.path()) / "SONNET.pdf").string());
}

// Asked at each job: with a queue the job goes to the spooler, told as
// nothing; without one, to the file, told by its path.
TEST(DefaultQueue, EachJobGoesWhereTheQueueSays) {
  ProgramHarness h;
  bool hasQueue = true;
  auto spooler = std::make_unique<test::CapturePrinter>();
  test::CapturePrinter& spooled = *spooler;
  DefaultQueueFallback printer(std::move(spooler),
                               std::make_unique<DocumentFilePrinter>(kFallbackPdfName, PathFolder::AtJob),
                               [&] { return hasQueue; });
  test::rebuildProgram(h, h.files, printer);
  h.setPoem({"a line to print"});
  printThePoem(h, "FIRST");
  EXPECT_EQ(spooled.jobsEnded, 1);
  EXPECT_FALSE(h.poemDir.exists("FIRST.pdf"));
  EXPECT_EQ(printer.jobLocation(), "");

  hasQueue = false;
  printThePoem(h, "SECOND");
  EXPECT_EQ(spooled.jobsEnded, 1);
  EXPECT_NE(h.poemDir.read("SECOND.pdf").find("a line to print"), std::string::npos);
  EXPECT_EQ(printer.jobLocation(), (std::filesystem::canonical(h.poemDir.path()) / "SECOND.pdf").string());
}

// "{name}" gives each poem its own file; a name never leads out of the
// destination's folder.
TEST(PrinterDestination, NameFieldGivesEachPoemItsOwnFile) {
  ProgramHarness h;
  TempDir prints;
  DocumentFilePrinter printer((prints.path() / "{name}-draft.prn").string());
  test::rebuildProgram(h, h.files, printer);
  h.setPoem({"a line to print"});
  printThePoem(h, "SONNET");
  printThePoem(h, "ODE");
  printThePoem(h, "../UP");
  EXPECT_TRUE(prints.exists("SONNET-draft.prn"));
  EXPECT_TRUE(prints.exists("ODE-draft.prn"));
  EXPECT_TRUE(prints.exists(".._UP-draft.prn"));
}

}  // namespace
}  // namespace lyra
