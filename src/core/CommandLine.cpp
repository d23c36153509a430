#include "core/CommandLine.h"

#include "core/Version.h"

namespace lyra {

namespace {

// An option with a value: the value, from "--name=VALUE" or the next
// argument; no value at all is a mistake, and so is an empty one.
struct ValueOption {
  std::string_view name;
  std::string_view valueName;
  std::optional<std::string> CommandLine::*target;
};

constexpr ValueOption kValueOptions[] = {
    {"--printer", "a destination", &CommandLine::printer},
    {"--rcfile", "a file", &CommandLine::settingsFile},
};

CommandLine answerAtOnce(CommandLine::Action action) {
  CommandLine options;
  options.action = action;
  return options;
}

}  // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") return answerAtOnce(CommandLine::Action::ShowHelp);
    if (argument == "--version") return answerAtOnce(CommandLine::Action::ShowVersion);
    if (argument == "--norc") {
      options.noSettingsFile = true;
      continue;
    }
    const ValueOption* matched = nullptr;
    std::optional<std::string_view> value;
    for (const ValueOption& option : kValueOptions) {
      if (argument == option.name) {
        matched = &option;
        if (i + 1 < arguments.size()) value = arguments[++i];
      } else if (argument.starts_with(option.name) && argument.size() > option.name.size() &&
                 argument[option.name.size()] == '=') {
        matched = &option;
        value = argument.substr(option.name.size() + 1);
      }
      if (matched) break;
    }
    if (!matched) return UsageError{"unknown argument '" + std::string(argument) + "'"};
    if (!value || value->empty())
      return UsageError{std::string(matched->name) + " needs " + std::string(matched->valueName)};
    options.*matched->target = std::string(*value);
  }
  if (options.noSettingsFile && options.settingsFile)
    return UsageError{"--rcfile and --norc cannot be given together"};
  return options;
}

std::string usageText() {
  return "Usage: lyraform [--help] [--version] [--printer DEST] [--rcfile PATH | --norc]\n"
         "A full-screen editor for writing poems. Start it in your poem folder.\n"
         "  --printer DEST  print to the spooler queue DEST, or to the device or\n"
         "                  file DEST when it holds a slash (default: the\n"
         "                  spooler's default printer)\n"
         "  --rcfile PATH   read the start settings from PATH\n"
         "  --norc          read no settings file; start from the defaults\n"
         "Settings file: $XDG_CONFIG_HOME/lyraform/lyraformrc (~/.config/lyraform/lyraformrc).\n"
         "The manual page lyraform(1) describes the keys, the menu and the settings file.\n";
}

std::string versionText() { return std::string("lyraform ") + kProgramVersion + "\n"; }

}  // namespace lyra
