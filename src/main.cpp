// LYRAFORM: a full-screen editor for writing poems.

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Program.h"
#include "platform/PosixFileSystem.h"
#include "platform/ProgramLocation.h"
#include "platform/UnavailablePrinter.h"
#include "platform/terminal/HangupSave.h"
#include "platform/terminal/TerminalConsole.h"

namespace {

constexpr const char* kUsage =
    "Usage: lyraform [--help] [--version]\n"
    "A full-screen editor for writing poems. Start it in your poem folder.\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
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
  lyra::PosixFileSystem files;
  lyra::UnavailablePrinter printer;
  lyra::Program program(lyra::Platform{*console, files, printer, lyra::findDataDir()});
  // A hang-up or a termination keeps the poem before the run ends.
  console->setEndHandler([&program](int signal) {
    lyra::saveWorkFileOnHangup(program, lyra::hangupFallbackDirs());
    throw lyra::ProgramStop{128 + signal};
  });
  return lyra::runProgram(program);
}
