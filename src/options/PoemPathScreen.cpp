// Where the poem files are: makes another drive and directory current and
// shows it from then on.

#include "console/AsciiCase.h"
#include "console/OptionPanel.h"
#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "options/PathAndCounters.h"
#include "options/SettingPrompt.h"

namespace lyra {

namespace {

bool isDriveLetter(char letter) { return letter >= 'A' && letter <= 'E'; }

// The two folders start at column 46 and end inside the panel's right edge.
constexpr int kFolderCol = 46;
constexpr int kFolderLastCol = 74;

std::u32string folderInSlot(Program& program, const std::string& path) {
  return pathInSlot(path, program.files.homeDirectory(), kFolderLastCol - kFolderCol + 1);
}

// Drive first, then the directory on it, from the drive's root; a failure
// of either is raised before poemDir changes. The root goes in front of the
// answer, so that an answer naming a drive of its own ("D:...") is a
// directory of this drive's root, which does not exist, and not a quiet
// change of another drive's directory.
void changeToDriveAndDirectory(Program& program, char drive) {
  Console& c = program.console;
  program.files.changeDrive(std::string(1, drive));
  std::string root = std::string(1, drive) + ":\\";
  c.printAt(17, 8, "Enter a new directory, ie/ LYRAFORM/POEMS) - " + root);
  c.locate(17, 56);
  std::string directory = upperCasedAscii(unicode::toUtf8(c.lineInputText("", false)));
  program.files.changeDirectory(root + directory);
}

}  // namespace

void editPoemPath(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 4, 5, 19, 75);
  c.printAt(5, 25, "PATH TO YOUR POEM FILES");
  c.printAt(7, 8, "Unless changed, your poems are stored in your program directory.");
  c.printAt(8, 8, "To keep them separate use an existing root directory, ie/ A:\\");
  c.printAt(9, 8, "or create a new directory, ie/ C:\\LYRAFORM\\POEMS.)");
  c.printAt(11, 8, U"Your program directory is             " + folderInSlot(program, program.settings.programDir));
  c.printAt(12, 8, U"The location of your poem files is    " + folderInSlot(program, program.files.currentDirectory()));
  c.printAt(14, 8, "Press ENTER to retain this poem file location OR");
  c.locate(16, 8);
  std::string answer = c.lineInput("Enter Disk Drive ", false);
  if (!answer.empty()) {
    char drive = upperCasedAscii(answer.substr(0, 1))[0];
    if (isDriveLetter(drive)) changeToDriveAndDirectory(program, drive);
  }
  program.settings.poemDir = program.files.withTrailingSeparator(program.files.currentDirectory());
}

}  // namespace lyra
