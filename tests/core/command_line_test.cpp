// The command line: arguments in, options or a usage mistake out.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/CommandLine.h"

namespace lyra {
namespace {

// Taking a vector by value lets the tests pass a table row's argument list straight through.
std::variant<CommandLine, UsageError> parse(std::vector<std::string_view> arguments) {
  return parseCommandLine(arguments);
}

// A value may follow as the next argument or after an equals sign. When an option is repeated the
// later value replaces the earlier one, so a then b leaves b.
TEST(CommandLine, OptionsAreReadInEitherForm) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* printer;  // null: none given
    const char* settingsFile;
    bool noSettingsFile;
    // The default lets the rows that do not concern raw leave it out.
    bool raw = false;
  } cases[] = {
      {{}, nullptr, nullptr, false},
      {{"--raw", "--printer", "office"}, "office", nullptr, false, true},
      {{"--printer", "office"}, "office", nullptr, false},
      {{"--printer=/dev/usb/lp0"}, "/dev/usb/lp0", nullptr, false},
      {{"--printer", "a", "--printer", "b"}, "b", nullptr, false},
      {{"--rcfile", "my.rc", "--printer", "poem.pdf"}, "poem.pdf", "my.rc", false},
      {{"--rcfile=my.rc"}, nullptr, "my.rc", false},
      {{"--norc"}, nullptr, nullptr, true},
      // A value is taken whole, even one that looks like an option.
      {{"--printer", "--norc"}, "--norc", nullptr, false},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    // The message is only evaluated when the assertion fails, and then the variant does hold a
    // UsageError; in a passing run std::get would throw here.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<UsageError>(parsed).message;
    const CommandLine& options = std::get<CommandLine>(parsed);
    EXPECT_EQ(options.action, CommandLine::Action::Run);
    EXPECT_EQ(options.printer.has_value(), c.printer != nullptr);
    if (c.printer) {
      EXPECT_EQ(*options.printer, c.printer);
    }
    EXPECT_EQ(options.settingsFile.has_value(), c.settingsFile != nullptr);
    if (c.settingsFile) {
      EXPECT_EQ(*options.settingsFile, c.settingsFile);
    }
    EXPECT_EQ(options.noSettingsFile, c.noSettingsFile);
    EXPECT_EQ(options.raw, c.raw);
  }
}

// One argument that is no option names the poem, wherever it stands; after
// "--" even one that begins with a dash does.
TEST(CommandLine, OneOtherArgumentNamesThePoem) {
  // The name is returned as typed: the ~ in the second kind of path is not expanded at this stage.
  // An option's value, such as office, does not count as the poem.
  const struct {
    std::vector<std::string_view> arguments;
    const char* poem;  // null: none named
  } cases[] = {
      {{"--norc"}, nullptr},
      {{"sonnet"}, "sonnet"},
      {{"~/poems/sonnet.pom", "--printer", "office"}, "~/poems/sonnet.pom"},
      {{"--printer", "office", "notes.txt"}, "notes.txt"},
      {{"--", "-draft.txt"}, "-draft.txt"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<UsageError>(parsed).message;
    const CommandLine& options = std::get<CommandLine>(parsed);
    EXPECT_EQ(options.poem.has_value(), c.poem != nullptr);
    if (c.poem) {
      EXPECT_EQ(*options.poem, c.poem);
    }
  }
}

// Arguments are read from left to right and the first of these two options ends the reading. That
// is why --bogus after --help goes unnoticed, and --version wins over a later --help.
TEST(CommandLine, HelpAndVersionAnswerAtOnceWhatEverFollows) {
  const struct {
    std::vector<std::string_view> arguments;
    CommandLine::Action action;
  } cases[] = {
      {{"--help"}, CommandLine::Action::ShowHelp},
      {{"--help", "--bogus"}, CommandLine::Action::ShowHelp},
      {{"--printer", "office", "--version"}, CommandLine::Action::ShowVersion},
      {{"--norc", "--version", "--help"}, CommandLine::Action::ShowVersion},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    EXPECT_EQ(std::get<CommandLine>(parsed).action, c.action);
  }
}

// The first mistake from the left is the one reported, so --bogus is refused even though --help
// comes after it. A valid option before the mistake does not soften it.
TEST(CommandLine, MistakesAreUsageErrors) {
  // A missing value and an empty one share a message, and --printerx is not taken as a form of
  // --printer. Control characters in an unknown argument are spelled out: the escape byte becomes
  // \e, the bell \a, and the two bytes c2 9b, which encode the control character U+009B, become
  // \x9b. Printed raw, they could make a terminal act on them.
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{"--bogus", "--help"}, "unknown argument '--bogus'"},
      {{"a.pom", "--norc", "b.pom"}, "one poem at a time: 'b.pom' is a second"},
      {{"-x"}, "unknown argument '-x'"},
      {{""}, "an empty poem name"},
      {{"--printerx"}, "unknown argument '--printerx'"},
      {{"--\x1b]0;title\x07\xc2\x9b"}, "unknown argument '--\\e]0;title\\a\\x9b'"},  // shown, never obeyed
      {{"--printer"}, "--printer needs a destination"},
      {{"--printer", ""}, "--printer needs a destination"},
      {{"--printer="}, "--printer needs a destination"},
      {{"--rcfile"}, "--rcfile needs a file"},
      {{"--printer", "/tmp/x", "--bogus"}, "unknown argument '--bogus'"},
      {{"--rcfile", "my.rc", "--norc"}, "--rcfile and --norc cannot be given together"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
    EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
  }
}

// Looking for fragments leaves the rest of the wording free to change. The settings path shown
// here has to agree with the default that chooseSettingsFile builds from the home folder.
TEST(CommandLine, HelpNamesTheSettingsFileAndTheManualPage) {
  const std::string help = usageText();
  EXPECT_NE(help.find("--rcfile PATH"), std::string::npos);
  EXPECT_NE(help.find("--norc"), std::string::npos);
  EXPECT_NE(help.find("~/.config/lyraform/lyraformrc"), std::string::npos);
  EXPECT_NE(help.find("lyraform(1)"), std::string::npos);
}

}  // namespace
}  // namespace lyra
