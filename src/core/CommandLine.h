#pragma once
// The program's command line: the arguments in, the options or a usage
// mistake out. Nothing here reads a file or touches the terminal.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lyra {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion };
  Action action = Action::Run;
  std::optional<std::string> printer;       // --printer DEST
  std::optional<std::string> settingsFile;  // --rcfile PATH
  bool noSettingsFile = false;              // --norc
  bool raw = false;                         // --raw: the printer's own bytes, never a PDF
  std::optional<std::string> poem;          // POEM: a poem's name or a file's path
};

struct UsageError {
  std::string message;  // what is wrong, without the program's name
};

// The arguments after the program's name, read left to right: --help and
// --version answer at once, the rest must all be known. One argument that
// is no option names the poem to open (after "--" every argument is one). An option's value
// follows it as the next argument or after "=" (--printer=office).
std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments);

// The text of --help and of --version.
std::string usageText();
std::string versionText();

}  // namespace lyra
