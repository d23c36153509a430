/*
 * Types answers into the poem path screen and the two counter screens and compares the settings,
 * the poem and the current directory afterwards. The path tests rebuild the program on a file
 * system that maps drive letters into a temporary tree and logs each request. The current
 * directory belongs to the whole process, so a path test notes it before the screen runs. The
 * shared runScreen tells how a screen ended, returned or failed, and with which error kind.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "options/PathAndCounters.h"
#include "support/CapturePrinter.h"
#include "support/ProgramHarness.h"
#include "support/ScreenRun.h"

namespace lyra {
namespace {

using test::ProgramHarness;
using test::runScreen;
using test::ScreenEnd;
using test::TempDir;

// Drives on a temporary tree: C is its root, D a home folder inside it,
// every other letter is missing. Directories are joined to the drive's
// root with either separator; it keeps what the screen asked of it.
class DriveTreeFileSystem : public PosixFileSystem {
 public:
  explicit DriveTreeFileSystem(std::filesystem::path root) : root_(std::move(root)) {}

  // Requests are logged before they are tried, so those that fail appear here as well.
  std::vector<std::string> calls;

  void changeDrive(const std::string& drive) override {
    calls.push_back("drive " + drive);
    // An unknown letter throws before driveRoot_ or the current directory changes, so a failed
    // drive leaves both as they were.
    if (drive == "C") driveRoot_ = root_;
    else if (drive == "D") driveRoot_ = root_ / "home";
    else throw ProgramError(ErrorKind::DeviceUnavailable);
    std::filesystem::current_path(driveRoot_);
  }
  // Needs an earlier changeDrive, which sets driveRoot_. "C:\POEMS" loses its drive, becomes
  // "/POEMS", then "POEMS", and is joined to that root. Only the first two characters can be a
  // drive, so "C:\D:" ends as a folder named "D:".
  void changeDirectory(const std::string& path) override {
    calls.push_back("dir " + path);
    // "X:" names the drive; only the current one is asked for here.
    std::string relative = path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
    for (char& ch : relative)
      if (ch == '\\') ch = '/';
    // Joining a path that starts with a slash would discard driveRoot_ and lead out of the tree.
    // For "C:\" nothing but the slash is there, so the whole string is erased and the drive's root
    // is meant.
    relative.erase(0, relative.find_first_not_of('/'));
    // The error_code form keeps the library from throwing its own exception, so the screen sees a
    // ProgramError as it would from changeDrive. A failed change leaves the current directory at
    // the drive's root.
    std::error_code failed;
    std::filesystem::current_path(driveRoot_ / relative, failed);
    if (failed) throw ProgramError(ErrorKind::PathNotFound);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path driveRoot_;
};

// tree must stay declared before files, whose initializer reads its path.
struct PathHarness {
  ProgramHarness h;
  TempDir tree;
  DriveTreeFileSystem files{tree.path()};
  test::CapturePrinter printer;
  PathHarness() {
    // The folder is in capitals because the screen upper-cases the answer and file names may be
    // case-sensitive.
    std::filesystem::create_directories(tree.path() / "POEMS");
    std::filesystem::create_directories(tree.path() / "home");
    test::rebuildProgram(h, files, printer);
  }
  std::string cwd() const { return std::filesystem::current_path().string(); }
};

TEST(PoemPathScreen, DriveAndDirectoryAnswers) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<std::string> calls;
    std::string dirUnderTree;  // empty: the directory the test started in
    std::optional<ErrorKind> failure;
  };
  // A directory of "/" means the tree's root, unlike the empty string. In "c:\\poems\r\r" the
  // first Enter ends the drive answer, of which only the c is used; the second leaves the
  // directory empty, hence the request "dir C:\\".
  const std::vector<Case> cases = {
      {"Enter alone", "\r", {}, "", std::nullopt},
      {"only the c of c:\\poems counts", "c:\\poems\r\r", {"drive C", "dir C:\\"}, "/", std::nullopt},
      {"c then poems", "c\rpoems\r", {"drive C", "dir C:\\POEMS"}, "/POEMS", std::nullopt},
      {"d then an empty directory", "D\r\r", {"drive D", "dir D:\\"}, "/home", std::nullopt},
      {"e is a drive that is not there", "e\r", {"drive E"}, "", ErrorKind::DeviceUnavailable},
      {"f is no drive", "f\r", {}, "", std::nullopt},
      {"1 is no drive", "1\r", {}, "", std::nullopt},
      {"missing directory", "c\rnosuch\r", {"drive C", "dir C:\\NOSUCH"}, "/", ErrorKind::PathNotFound},
      {"a drive in the directory answer is a name on this drive", "c\rd:\r", {"drive C", "dir C:\\D:"},
       "/", ErrorKind::PathNotFound},
  };
  for (const Case& c : cases) {
    PathHarness p;
    const std::string startDir = p.cwd();
    const std::string poemDirBefore = p.h.settings().poemDir;
    p.h.console.type(c.keys);
    test::ScreenOutcome outcome = runScreen(p.h, editPoemPath);
    EXPECT_EQ(p.files.calls, c.calls) << c.name;
    const std::string expectedDir =
        c.dirUnderTree.empty() ? startDir : p.tree.path().string() + c.dirUnderTree;
    // Compares the directories themselves and not their spelling, as a temporary path may run
    // through a symbolic link.
    EXPECT_TRUE(std::filesystem::equivalent(p.cwd(), expectedDir)) << c.name << ": " << p.cwd();
    if (c.failure) {
      EXPECT_EQ(outcome.end, ScreenEnd::Failed) << c.name;
      EXPECT_EQ(outcome.kind, *c.failure) << c.name;
      // poemDir must stay even when the drive change has already moved the current directory, as
      // with the missing directory.
      EXPECT_EQ(p.h.settings().poemDir, poemDirBefore) << c.name;
    } else {
      EXPECT_EQ(outcome.end, ScreenEnd::Returned) << c.name;
      // Holds for the cases without any request too: there poemDir is still the starting
      // directory, with its closing slash.
      std::string shown = p.cwd();
      if (shown.back() != '/') shown += '/';
      EXPECT_EQ(p.h.settings().poemDir, shown) << c.name;
    }
  }
}

TEST(PoemPathScreen, TextsAndTheDirectoryPrompt) {
  PathHarness p;
  p.h.console.type("c\r");
  runScreen(p.h, editPoemPath);  // waits for the directory
  const VirtualConsole& c = p.h.console;
  EXPECT_EQ(c.text(5, 25, 23), "PATH TO YOUR POEM FILES");
  EXPECT_EQ(c.text(11, 8, 38), "Your program directory is             ");
  EXPECT_EQ(c.text(11, 46, static_cast<int>(p.h.settings().programDir.size())),
            p.h.settings().programDir);
  const std::string start = p.h.settings().startDir;
  EXPECT_EQ(c.text(12, 8, 38), "The location of your poem files is    ");
  EXPECT_EQ(c.text(12, 46, static_cast<int>(start.size())), start);
  EXPECT_EQ(c.text(16, 8, 18), "Enter Disk Drive c");
  EXPECT_EQ(c.text(17, 8, 48), "Enter a new directory, ie/ LYRAFORM/POEMS) - C:\\");
  EXPECT_EQ(c.cursor().row, 17);
  // The prompt starts in column 8 and is 48 characters long, so the cursor waits in column 56,
  // right behind it.
  EXPECT_EQ(c.cursor().col, 56);
}

TEST(CounterScreens, AutoSaveCount) {
  struct Case {
    const char* answer;
    int count;
  };
  // 12000 is taken but 12000.4 is not, though it would round to 12000: the fraction counts against
  // the limit. Refused and empty answers leave the default of 1200, while zero and -10 are
  // accepted.
  for (const Case& c : {Case{"12000", 12000}, Case{"12000.4", 1200}, Case{"20000", 1200},
                        Case{"0", 0}, Case{"-10", -10}, Case{"", 1200}}) {
    ProgramHarness h;
    h.console.type(std::string(c.answer) + "\r");
    EXPECT_EQ(runScreen(h, editAutoSaveCount).end, ScreenEnd::Returned) << c.answer;
    EXPECT_EQ(h.settings().autoSaveCount, c.count) << "'" << c.answer << "'";
  }
  ProgramHarness h;
  // Unlike 20000, which is quietly refused, -40000 ends the screen with an error; it lies below
  // the 16-bit minimum of -32768.
  h.console.type("-40000\r");
  test::ScreenOutcome outcome = runScreen(h, editAutoSaveCount);
  EXPECT_EQ(outcome.kind, ErrorKind::Overflow);
  EXPECT_EQ(h.settings().autoSaveCount, 1200);
}

TEST(CounterScreens, AutoSaveTexts) {
  ProgramHarness h;
  runScreen(h, editAutoSaveCount);
  EXPECT_EQ(h.console.text(12, 5, 27), "The current value is 1200 .");
  EXPECT_EQ(h.console.text(18, 15, 50), "(A very large number will effectively turn it off)");
  EXPECT_EQ(h.console.text(16, 15, 20), "Enter a new value - ");
}

TEST(CounterScreens, MaximumLines) {
  struct Case {
    const char* answer;
    int poemLines;
    int maxLines;
  };
  // 999.5 passes and is rounded to 1000, yet 1000 itself is refused, so the limit applies before
  // rounding. 10 is raised to 30, and 40 is raised to 45 because the poem already has 45 lines.
  for (const Case& c : {Case{"999", 3, 999}, Case{"999.5", 3, 1000}, Case{"1000", 3, 500},
                        Case{"5000", 3, 500}, Case{"10", 3, 30}, Case{"40", 45, 45},
                        Case{"", 3, 500}}) {
    ProgramHarness h;
    std::vector<std::string> lines;
    for (int i = 1; i <= c.poemLines; ++i) lines.push_back("line " + std::to_string(i));
    h.setPoem(lines);
    // Written straight into the array, so lineCount doesn't include it.
    h.poem().lines[c.poemLines + 1] = U"left behind";  // past the poem: emptied on a resize
    h.console.type(std::string(c.answer) + "\r");
    EXPECT_EQ(runScreen(h, editMaxLines).end, ScreenEnd::Returned) << c.answer;
    EXPECT_EQ(h.settings().maxLines, c.maxLines) << "'" << c.answer << "'";
    // The setting and the poem's storage have to change together, also when the answer is refused.
    EXPECT_EQ(h.poem().capacity(), c.maxLines) << c.answer;
    EXPECT_EQ(h.poem().lineCount, c.poemLines) << c.answer;
    for (int i = 1; i <= c.poemLines; ++i)
      EXPECT_EQ(h.line(i), "line " + std::to_string(i)) << c.answer;
    // 500 is the default, so any other result means the storage was resized. Without a resize the
    // leftover entry may stay, and it isn't checked.
    const bool resized = c.maxLines != 500;
    if (resized) {
      // ASSERT stops at the first entry that isn't empty; otherwise one fault could print hundreds
      // of messages.
      for (int i = c.poemLines + 1; i <= c.maxLines; ++i)
        ASSERT_EQ(h.line(i), "") << c.answer << " entry " << i;
    }
  }
}

TEST(CounterScreens, MaximumLinesTexts) {
  ProgramHarness h;
  runScreen(h, editMaxLines);
  EXPECT_EQ(h.console.text(5, 20, 34), "MAXIMUM NUMBER OF LINES TO BE USED");
  // The blanks around 500 belong to the number, which is why one stands before the full stop.
  EXPECT_EQ(h.console.text(13, 5, 26), "The current value is 500 .");
  EXPECT_EQ(h.console.text(17, 15, 20), "Enter a new value - ");
}

}  // namespace
}  // namespace lyra
