// LYRAFORM: a full-screen editor for writing poems.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ProgramRun.h"
#include "app/SettingsFileLoader.h"
#include "console/ControlEscapes.h"
#include "core/CommandLine.h"
#include "files/PoemFile.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/files/ProgramLocation.h"
#include "platform/files/StartPoemPath.h"
#include "platform/printer/PrinterChoice.h"
#include "platform/files/WordBookFiles.h"
#include "spell/Language.h"
#include "platform/terminal/HangupSave.h"
#include "platform/terminal/TerminalConsole.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = lyra::parseCommandLine(arguments);
  if (const auto* usage = std::get_if<lyra::UsageError>(&parsed)) {
    std::fprintf(stderr, "lyraform: %s (try --help)\n", usage->message.c_str());
    return 2;
  }
  const lyra::CommandLine& options = std::get<lyra::CommandLine>(parsed);
  if (options.action == lyra::CommandLine::Action::ShowHelp) {
    std::fputs(lyra::usageText().c_str(), stdout);
    return 0;
  }
  if (options.action == lyra::CommandLine::Action::ShowVersion) {
    std::fputs(lyra::versionText().c_str(), stdout);
    return 0;
  }

  // Every mistake in the settings file is told before the terminal is
  // touched, and none is passed over.
  const std::string home = lyra::homeDirectory();
  lyra::SettingsFileContent startSettings =
      lyra::loadSettingsFile(lyra::chooseSettingsFile(options, std::getenv("XDG_CONFIG_HOME"), home), home);
  if (!startSettings.errors.empty()) {
    for (const lyra::SettingsFileMistake& mistake : startSettings.errors)
      std::fprintf(stderr, "%s\n", mistake.text.c_str());
    return 2;
  }

  if (options.poem) {
    const auto located = lyra::locateStartPoem(*options.poem);
    if (const auto* mistake = std::get_if<std::string>(&located)) {
      std::fprintf(stderr, "lyraform: %s\n", mistake->c_str());
      return 2;
    }
    const lyra::LocatedPoem& poem = std::get<lyra::LocatedPoem>(located);
    startSettings.values.poem = poem.poem;
    // The poem's own folder wins over the settings file's.
    if (!poem.folder.empty()) startSettings.values.poemFolder = poem.folder;
  }

  // The terminal is taken over only now, after the arguments: --help and
  // --version leave its modes alone.
  std::unique_ptr<lyra::TerminalConsole> console;
  try {
    console = std::make_unique<lyra::TerminalConsole>(startSettings.screenInCorner ? lyra::ScreenPosition::TopLeft
                                                                                  : lyra::ScreenPosition::Centred);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "lyraform: %s\n", lyra::escapeControls(error.what()).c_str());
    return 1;
  }
  // Past a file-size limit a write then fails (the disk-full screen) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  lyra::PosixFileSystem files;
  // The command line's printer wins over the settings file's.
  const lyra::PrinterRequest printerRequest{options.printer.value_or(startSettings.printer), options.raw};
  std::unique_ptr<lyra::Printer> printer = lyra::makePrinter(printerRequest);
  const bool insideMultiplexer = std::getenv("TMUX") || std::getenv("STY");
  lyra::Program program(lyra::Platform{*console, files, *printer, lyra::findDataDir(), insideMultiplexer});
  program.start = startSettings.values;
  // Spelling and synonyms: the settings file's language, else the locale's.
  program.wordBooks.language = startSettings.values.language.empty()
                                   ? lyra::spell::languageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                                     std::getenv("LANG"))
                                   : startSettings.values.language;
  program.wordBooks.places.writerDir = lyra::writerDataDir(std::getenv("XDG_DATA_HOME"), home);
  // A hang-up or a termination keeps the poem before the run ends; where it
  // could not, that is said once the terminal is back.
  std::string unsaved;
  console->setEndHandler([&program, &unsaved](int signal) {
    std::vector<std::string> refusals;
    const std::string written = lyra::saveWorkFileOnHangup(
        program.poem, program.files, [&program](const std::string& name) { lyra::writePoemFile(program, name); },
        lyra::hangupFallbackDirs(), &refusals);
    if (written.empty() && !refusals.empty()) {
      unsaved = lyra::unsavedOnSignalMessage(signal, refusals);
      throw lyra::ProgramStop{lyra::kUnsavedOnSignalStatus};
    }
    throw lyra::ProgramStop{128 + signal};
  });
  const int status = lyra::runProgram(program);
  console.reset();  // the terminal as it was, before anything more is said
  if (!unsaved.empty()) std::fprintf(stderr, "%s\n", unsaved.c_str());
  return status;
}
