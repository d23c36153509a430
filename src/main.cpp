// LYRAFORM: a full-screen editor for writing poems.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Program.h"
#include "platform/PosixFileSystem.h"
#include "platform/ProgramLocation.h"
#include "platform/printer/PrinterChoice.h"
#include "platform/terminal/HangupSave.h"
#include "platform/terminal/TerminalConsole.h"

namespace {

constexpr const char* kUsage =
    "Usage: lyraform [--help] [--version] [--printer DEST] [--raw]\n"
    "A full-screen editor for writing poems. Start it in your poem folder.\n"
    "  --printer DEST  where Print sends the poem (default: the spooler's\n"
    "                  default printer, as a PDF):\n"
    "                    NAME.pdf   write a PDF file, replacing an older one\n"
    "                    QUEUE      a PDF to that spooler queue\n"
    "                    /dev/...   the printer's own bytes to that device or\n"
    "                               file (any path with a slash)\n"
    "  --raw           send the printer's own bytes (ESC/P) to the spooler\n"
    "                  as a raw job, or to the .pdf path as to any path\n"
    "PDFs are laid out on A4 or Letter, from LC_PAPER or /etc/papersize.\n"
    "No printer? 'lyraform --printer poem.pdf' prints the poem to a PDF file.\n"
    "In the editor F10 (or Alt with any key) opens the menu bar and F1 lists\n"
    "the keys; F6 scans the metre of the stanza at the cursor, F7 finds\n"
    "rhymes for the word at the cursor.\n";

}  // namespace

int main(int argc, char** argv) {
  lyra::PrinterRequest printerRequest;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--printer") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fputs("lyraform: --printer needs a destination (try --help)\n", stderr);
        return 2;
      }
      printerRequest.destination = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--raw") == 0) {
      printerRequest.raw = true;
      continue;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("lyraform 1.0");
      return 0;
    }
    std::fprintf(stderr, "lyraform: unknown argument '%s' (try --help)\n", argv[i]);
    return 2;
  }

  // The terminal is taken over only now, after the arguments: --help and
  // --version leave its modes alone.
  std::unique_ptr<lyra::TerminalConsole> console;
  try {
    console = std::make_unique<lyra::TerminalConsole>();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "lyraform: %s\n", error.what());
    return 1;
  }
  // Past a file-size limit a write then fails (the disk-full screen) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  lyra::PosixFileSystem files;
  std::unique_ptr<lyra::Printer> printer = lyra::makePrinter(printerRequest);
  lyra::Program program(lyra::Platform{*console, files, *printer, lyra::findDataDir()});
  // A hang-up or a termination keeps the poem before the run ends.
  console->setEndHandler([&program](int signal) {
    lyra::saveWorkFileOnHangup(program, lyra::hangupFallbackDirs());
    throw lyra::ProgramStop{128 + signal};
  });
  return lyra::runProgram(program);
}
