#include "files/SavePoem.h"

#include "console/OptionPanel.h"
#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "files/AskYesNo.h"
#include "files/PoemFile.h"
#include "platform/files/FileNames.h"
#include "state/PoemName.h"

namespace lyra {

namespace {

constexpr int kWarningColor = 23;  // light grey, blinking, on black
constexpr std::size_t kLongestName = 8;
constexpr int kFieldRow = 20;
constexpr int kFieldCol = 42;
constexpr int kPromptCol = 30;
constexpr int kSavingPauseSeconds = 2;
// Where the folder and name fit: to the box's right edge on the warning,
// to the end of the row on "Saving file as".
constexpr int kCurrentNameCol = 47;
constexpr int kCurrentNameLastCol = 69;
constexpr int kSavingCol = 20;
constexpr int kNoticeRow = 17;

// The warning that the file will be overwritten; true when the writer goes on.
bool confirmOverwrite(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  openPanel(program.console, program.settings, 5, 5, 22, 70);
  c.printAt(6, 10, "Your current file name is:");
  c.setColors(0, 7);
  c.printAt(6, kCurrentNameCol,
            pathAndNameInSlot(s.poemDir, shownPoemName(s), program.files.homeDirectory(),
                              kCurrentNameLastCol - kCurrentNameCol + 1));
  c.setColors(kWarningColor, 0);
  c.printAt(8, 27, "**** WARNING ****");
  c.setColors(s.textColor, s.backColor);
  c.printAt(9, 10, "Proceeding will over-write your previous version of");
  c.printAt(10, 10, "this file, unless you change the file name.");
  c.printAt(12, 10, "Continue and save the current screen as a file? (Y/N)");
  return c.waitAnswerKey() == 'Y';
}

// Where the question about another poem stands: the box's free row below
// the name rules.
constexpr int kReplaceRow = 18;
constexpr int kReplaceCol = 20;
constexpr int kBoxInsideLastCol = 69;

// A name whose file is not the poem's own may already belong to another
// poem (NOTES.POM beside a poem opened as notes.txt, too); that poem is
// replaced only when the writer says so. True to go on.
bool mayReplaceOtherPoem(Program& program, const std::string& name) {
  const std::string file = name + ".POM";
  if (equalIgnoringCase(file, poemFileOf(program.settings))) return true;
  const std::string existing = program.files.existingFileName(file);
  if (existing.empty()) return true;
  Console& c = program.console;
  const Settings& s = program.settings;
  c.setColors(s.textColor, s.backColor);
  c.printAt(kReplaceRow, kReplaceCol, unicode::fromUtf8OrCp437(existing) + U" exists. Replace it? (Y/N)");
  const bool replace = c.waitAnswerKey() == 'Y';
  c.printAt(kReplaceRow, kReplaceCol, std::string(kBoxInsideLastCol - kReplaceCol + 1, ' '));
  return replace;
}

// Enter keeps the name and so does a name over eight characters, silently.
// False when the writer turned down replacing another poem: the name is
// asked again.
bool askNewName(Program& program) {
  Console& c = program.console;
  c.printAt(14, 20, "Press ENTER to accept this name or");
  c.printAt(15, 20, "Enter a new file name (up to 8 letters)");
  c.printAt(17, 20, "Do NOT add a period and an extension ");
  c.setColors(0, 7);
  c.printAt(kFieldRow, kFieldCol, std::string(kLongestName, ' '));
  c.setColors(7, 0);
  c.locate(kFieldRow, kPromptCol);
  const std::u32string typed = c.lineInputText("File Name = ", false);
  if (typed.empty() || typed.size() > kLongestName) return true;
  const std::string name = poemNameOf(typed);
  if (!mayReplaceOtherPoem(program, name)) return false;
  // A typed name saves NAME.POM, also for a poem that had a file name of its own.
  namePoem(program.settings, name);
  return true;
}

}  // namespace

void savePoem(Program& program) {
  if (!askYesNo(program, "Save current poem? (Y/N)")) return;
  if (!confirmOverwrite(program)) return;
  while (!askNewName(program)) {
  }
  Console& c = program.console;
  const Settings& s = program.settings;
  c.clearScreen();
  c.setColors(s.textColor, s.backColor);
  const std::u32string saving = U"Saving file as ";
  const int pathWidth = kScreenCols - kSavingCol + 1 - static_cast<int>(saving.size());
  c.printAt(15, kSavingCol, saving + pathAndNameInSlot(s.poemDir, poemFileOf(s),
                                                       program.files.homeDirectory(), pathWidth));
  if (nextSaveChangesToUtf8(program)) c.printAt(kNoticeRow, kSavingCol, kSavedAsUtf8Notice);
  writePoemToItsFile(program);
  keepEncodingOfSave(program);
  c.pause(kSavingPauseSeconds);  // a key ends it early and stays for the editor
}

}  // namespace lyra
