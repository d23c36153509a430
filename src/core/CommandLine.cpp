/*
 * Sorts the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help and version texts. Each argument meets the same tests in order: poem name, the "--" that
 * ends the options, plain flags, then the table of options that take a value. The first mistake
 * found ends the parse with a UsageError. Only the clash of --rcfile with --norc waits until all
 * arguments are read.
 */
#include "core/CommandLine.h"

#include "console/ControlEscapes.h"
#include "core/Version.h"

namespace lyra {

namespace {

// An option with a value: the value, from "--name=VALUE" or the next
// argument; no value at all is a mistake, and so is an empty one.
struct ValueOption {
  std::string_view name;
  std::string_view valueName;
  // A pointer to member, so one loop can fill a different field for each row of the table.
  std::optional<std::string> CommandLine::*target;
};

constexpr ValueOption kValueOptions[] = {
    {"--printer", "a destination", &CommandLine::printer},
    {"--rcfile", "a file", &CommandLine::settingsFile},
};

// Starts from fresh options, so whatever was read before is dropped: "--raw --help" carries only
// the action.
CommandLine answerAtOnce(CommandLine::Action action) {
  CommandLine options;
  options.action = action;
  return options;
}

}  // namespace

std::variant<CommandLine, UsageError> parseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // An empty argument has no leading dash, so it lands here and not among the unknown options. A
    // lone "-" does start with one and ends as unknown.
    if (optionsEnded || !argument.starts_with('-')) {
      if (options.poem) return UsageError{"one poem at a time: '" + std::string(argument) + "' is a second"};
      if (argument.empty()) return UsageError{"an empty poem name"};
      options.poem = std::string(argument);
      continue;
    }
    // Reached only while options are still read, so a second "--" is taken as a poem name.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Wins over mistakes further right, not over those already met: "--help --bogus" shows the
    // help, "--bogus --help" is a usage error.
    if (argument == "--help") return answerAtOnce(CommandLine::Action::ShowHelp);
    if (argument == "--version") return answerAtOnce(CommandLine::Action::ShowVersion);
    if (argument == "--norc") {
      options.noSettingsFile = true;
      continue;
    }
    if (argument == "--raw") {
      options.raw = true;
      continue;
    }
    const ValueOption* matched = nullptr;
    std::optional<std::string_view> value;
    for (const ValueOption& option : kValueOptions) {
      if (argument == option.name) {
        matched = &option;
        // Takes the next argument whatever it looks like, so "--printer --raw" makes "--raw" the
        // destination. Moving i here keeps the loop from reading the value again as a poem.
        if (i + 1 < arguments.size()) value = arguments[++i];
      } else if (argument.starts_with(option.name) && argument.size() > option.name.size() &&
                 argument[option.name.size()] == '=') {
        matched = &option;
        // For "--printer=office" the name is 9 characters long, '=' stands at index 9 and the
        // value starts at 10. "--printers" has no '=' there and stays unmatched.
        value = argument.substr(option.name.size() + 1);
      }
      if (matched) break;
    }
    // Flags match whole arguments only, so "--raw=1" ends here too.
    if (!matched) return UsageError{"unknown argument '" + escapeControls(argument) + "'"};
    if (!value || value->empty())
      return UsageError{std::string(matched->name) + " needs " + std::string(matched->valueName)};
    // Copies the text, so the result does not depend on the caller's argument storage. An option
    // given twice keeps its last value.
    options.*matched->target = std::string(*value);
  }
  // Tested after the loop so that the order of the two options does not matter.
  if (options.noSettingsFile && options.settingsFile)
    return UsageError{"--rcfile and --norc cannot be given together"};
  return options;
}

std::string usageText() {
  return "Usage: lyraform [--help] [--version] [--printer DEST] [--raw] [--rcfile PATH | --norc] [POEM]\n"
         "A full-screen editor for writing poems. Start it in your poem folder.\n"
         "  POEM            the poem to open: a name (sonnet: SONNET.POM in the poem\n"
         "                  folder) or a file's path (~/poems/sonnet.pom, notes.txt),\n"
         "                  whose folder becomes the poem folder; a file that is not\n"
         "                  there yet is created at the first Save\n"
         "  --printer DEST  where Print sends the poem (default: the spooler's\n"
         "                  default printer, as a PDF; without one, NAME.pdf in\n"
         "                  the poem folder); {name} in DEST is the poem's name:\n"
         "                    NAME.pdf   write a PDF file, replacing an older one\n"
         "                    QUEUE      a PDF to that spooler queue\n"
         "                    /dev/...   the printer's own bytes to that device or\n"
         "                               file (any path with a slash)\n"
         "  --raw           send the printer's own bytes (ESC/P) to the spooler\n"
         "                  as a raw job, or to the .pdf path as to any path\n"
         "  --rcfile PATH   read the start settings from PATH\n"
         "  --norc          read no settings file; start from the defaults\n"
         "PDFs are laid out on A4 or Letter, from LC_PAPER or /etc/papersize.\n"
         "No printer? Print writes the poem as NAME.pdf in the poem folder.\n"
         "In the editor F10 (or Alt with any key) opens the menu bar and F1 lists\n"
         "the keys; F6 scans the metre of the stanza at the cursor, F7 shows every\n"
         "rhyme of the word at the cursor, F8 checks the spelling and F9 offers\n"
         "synonyms of the word at the cursor (the language: the settings file's\n"
         "'set language', else the locale's; dictionaries from hunspell-en-us,\n"
         "thesauri from mythes-en-us and the other languages' packages).\n"
         "Ctrl-Z undoes, Ctrl-Y redoes;\n"
         "Shift-Up/Down (or Ctrl-K, then Up/Down) mark lines, Ctrl-X, Ctrl-C and\n"
         "Ctrl-V cut, copy and paste them; Ctrl-F finds, Ctrl-G and Ctrl-P find\n"
         "the next and previous match, Ctrl-R replaces; Ctrl-J joins the next\n"
         "line to this one, Ctrl-B breaks a line at the cursor. Right of the box\n"
         "each line shows its syllables and rhyme letter (set verse-margin off to\n"
         "hide them); Ctrl-W counts the lines, words and syllables.\n"
         "Settings file: $XDG_CONFIG_HOME/lyraform/lyraformrc (~/.config/lyraform/lyraformrc).\n"
         "The manual page lyraform(1) describes the keys, the menu and the settings file.\n";
}

std::string versionText() { return std::string("lyraform ") + kProgramVersion + "\n"; }

}  // namespace lyra
