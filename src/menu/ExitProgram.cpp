#include "menu/ExitProgram.h"

#include <string>

#include "console/OptionPanel.h"
#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "files/PoemFile.h"
#include "platform/files/FileNames.h"

namespace lyra {

namespace {

constexpr const char* kWorkFileName = "WORKFILE";
// "Saving file as" and the folder and name, inside the box's right edge.
constexpr int kSavingCol = 18;
constexpr int kBoxInnerLastCol = 64;

// A poem still called WORKFILE may be given its own name on the way out.
void offerNewName(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  c.printAt(14, 22, "Press ENTER to save as WORKFILE or");
  c.setColors(0, 7);
  c.locate(15, 48);
  c.printText(std::string(8, ' '));
  c.setColors(s.textColor, s.backColor);
  c.locate(15, 24);
  const std::string answer = poemNameOf(c.lineInputText("enter a new file name - ", false));
  if (!answer.empty()) namePoem(s, answer);
}

void saveOnTheWayOut(Program& program) {
  Settings& s = program.settings;
  if (s.fileName == kWorkFileName && s.ownFileName.empty()) offerNewName(program);
  const std::u32string saving = U"Saving file as ";
  const int pathWidth = kBoxInnerLastCol - kSavingCol + 1 - static_cast<int>(saving.size());
  program.console.printAt(16, kSavingCol, saving + pathAndNameInSlot(s.poemDir, poemFileOf(s),
                                                                     program.files.homeDirectory(), pathWidth));
  // Under the box, where the goodbye leaves room.
  if (nextSaveChangesToUtf8(program)) program.console.printAt(20, kSavingCol, kSavedAsUtf8Notice);
  // A failing save raises its error here: the program then goes back to the
  // writing screen instead of ending.
  writePoemToItsFile(program);
  keepEncodingOfSave(program);
}

}  // namespace

void exitProgram(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  openPanel(program.console, program.settings, 12, 15, 19, 65);
  c.printAt(13, 22, "Save your current file? (Y/N)");
  // Saving is the default: only N leaves the poem unsaved.
  if (c.waitAnswerKey() != 'N') saveOnTheWayOut(program);
  c.printAt(17, 18, "Exiting to DOS");
  c.printAt(18, 18, "Thank you for using the LYRAFORM program.");
  c.pause(1);
  program.files.changeDrive(s.startDrive);
  program.files.changeDirectory(s.startDir);
  // The goodbye box stays on the screen.
  throw ProgramStop{0};
}

}  // namespace lyra
