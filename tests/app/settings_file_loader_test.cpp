// Finding and reading the settings file on the real file system: which file
// is read, a missing one, one that cannot be read, and the poem folder it
// names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SettingsFileLoader.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::TempDir;

// Stands in for a command line that named its own settings file; the other options keep their
// defaults.
CommandLine withSettingsFile(const std::string& path) {
  CommandLine options;
  options.settingsFile = path;
  return options;
}

// The rows go from weakest to strongest choice. An unset, empty or relative base directory falls
// back to .config under the home folder, while an absolute one gets lyraform/lyraformrc appended.
// Without a base directory and without a home folder the path comes back empty, which stands for
// no file at all.
TEST(SettingsFileLoader, TheCommandLineAndTheBaseDirectoryVariableChooseTheFile) {
  // Switching the settings file off wins even when both directories are usable, so this row
  // expects an empty path.
  CommandLine none;
  none.noSettingsFile = true;
  const struct {
    CommandLine options;
    const char* xdgConfigHome;
    const char* home;
    const char* path;
    bool mustExist;
  } cases[] = {
      {CommandLine{}, nullptr, "/home/ann", "/home/ann/.config/lyraform/lyraformrc", false},
      {CommandLine{}, "", "/home/ann", "/home/ann/.config/lyraform/lyraformrc", false},
      {CommandLine{}, "relative/config", "/home/ann", "/home/ann/.config/lyraform/lyraformrc", false},
      {CommandLine{}, "/etc/ann", "/home/ann", "/etc/ann/lyraform/lyraformrc", false},
      {CommandLine{}, nullptr, "", "", false},
      {withSettingsFile("my.rc"), "/etc/ann", "/home/ann", "my.rc", true},
      {none, "/etc/ann", "/home/ann", "", false},
  };
  for (const auto& c : cases) {
    const SettingsFileChoice choice = chooseSettingsFile(c.options, c.xdgConfigHome, c.home);
    // Streaming a null char pointer is not allowed, so the unset variable is given a printable
    // name first.
    EXPECT_EQ(choice.path, c.path) << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    EXPECT_EQ(choice.mustExist, c.mustExist) << c.path;
  }
}

// The second member of the choice, mustExist, decides the outcome: the same absent path is silent
// with false and gives one error with true.
TEST(SettingsFileLoader, AMissingFileIsNoErrorUnlessTheCommandLineNamedIt) {
  TempDir dir;
  const std::string missing = (dir.path() / "lyraformrc").string();
  EXPECT_TRUE(loadSettingsFile({missing, false}, "/home/ann").errors.empty());
  const SettingsFileContent named = loadSettingsFile({missing, true}, "/home/ann");
  ASSERT_EQ(named.errors.size(), 1u);
  // The message has no line number, because no line was ever read; it is the path followed by the
  // system's own wording.
  EXPECT_EQ(named.errors[0].text, missing + ": No such file or directory");
}

// Here mustExist is false and there is still an error: the leniency covers an absent file, not
// something else standing at its path.
TEST(SettingsFileLoader, AFolderInTheFilesPlaceIsReported) {
  TempDir dir;
  const SettingsFileContent content = loadSettingsFile({dir.path().string(), false}, "/home/ann");
  ASSERT_EQ(content.errors.size(), 1u);
  EXPECT_EQ(content.errors[0].text, dir.path().string() + ": is a folder, not a settings file");
}

// A printer path from the home folder, as the shell gives one on the command line.
TEST(SettingsFileLoader, APrinterPathMayStartFromTheHomeFolder) {
  // The home folder handed to the loader is /home/ann, not this temporary one, so the printer path
  // is expanded as text without the target having to exist. The {name} part passes through
  // untouched.
  TempDir home;
  home.write("rc", "set printer ~/prints/{name}.pdf\n");
  const std::string rc = (home.path() / "rc").string();
  EXPECT_EQ(loadSettingsFile({rc, true}, "/home/ann").printer, "/home/ann/prints/{name}.pdf");
  home.write("rc", "set printer office\n");
  EXPECT_EQ(loadSettingsFile({rc, true}, "/home/ann").printer, "office");
}

// The temporary folder also serves as the home folder here, so ~/poems leads to a directory that
// really exists and can be checked.
TEST(SettingsFileLoader, ThePoemFolderIsMadeAbsoluteAndMustExist) {
  TempDir home;
  std::filesystem::create_directory(home.path() / "poems");
  home.write("rc", "set poem-folder ~/poems\nset tab-spaces 8\n");
  const std::string rc = (home.path() / "rc").string();
  const SettingsFileContent found = loadSettingsFile({rc, true}, home.path().string());
  EXPECT_TRUE(found.errors.empty());
  EXPECT_EQ(found.values.poemFolder, (home.path() / "poems").string());
  EXPECT_EQ(found.values.settings.tabSpaces, 8);

  // A folder that is missing, or a file, is reported at its line, in line
  // order with the file's other mistakes.
  home.write("rc", "set nonsense 1\nset poem-folder ~/verse\nset tab-spaces 99\n");
  EXPECT_EQ(loadSettingsFile({rc, true}, home.path().string()).errors.at(1).text,
            rc + ":2: poem-folder: " + (home.path() / "verse").string() + ": No such file or directory");
  // The settings file names itself as the poem folder: a path that exists but is a plain file,
  // which gets its own wording.
  home.write("rc", "set poem-folder " + rc + "\n");
  EXPECT_EQ(loadSettingsFile({rc, true}, home.path().string()).errors.at(0).text,
            rc + ":1: poem-folder: " + rc + " is no folder");
  home.write("rc", "set poem-folder ~/poems\n");
  // With an empty home folder the ~ cannot be expanded, and this is reported instead of trying
  // /poems at the root.
  EXPECT_EQ(loadSettingsFile({rc, true}, "").errors.at(0).text,
            rc + ":1: poem-folder: there is no home folder for ~");
}

}  // namespace
}  // namespace lyra
