#include "files/DeletePoem.h"

#include "console/Unicode.h"
#include "core/Program.h"
#include "files/AskYesNo.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

constexpr int kRow = 21;
constexpr int kCol = 28;
constexpr int kAnswerCol = 50;
constexpr int kQuestionColor = 27;
constexpr int kQuestionBackground = 1;
constexpr int kLineWidth = 25;
constexpr const char* kWorkFile = "WORKFILE";

// The second question stays on the row; what follows is printed over it.
bool confirmDeletion(Program& program) {
  Console& c = program.console;
  c.setColors(kQuestionColor, kQuestionBackground);
  c.printAt(kRow, kCol, unicode::fromUtf8OrCp437("Delete " + shownPoemName(program.settings) + " ? (Y/N)"));
  c.locate(kRow, kAnswerCol);
  return c.waitAnswerKey() == 'Y';
}

void deleteCurrentPoemFile(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  if (s.fileName == kWorkFile && s.ownFileName.empty()) {
    c.printAt(kRow, kCol, "Cannot delete WORKFILE");
    c.pause(1);  // a key ends it early and answers the prompt below
    return;
  }
  program.files.removeFile(poemFileOf(s));
  // Only a deletion that succeeded ends the poem in memory; undo brings it
  // back, with its name, to be saved again.
  EditStep step =
      EditHistory::beforeWholePoem(program.poem, s.fileName, cursorPlaceOf(program.editor), s.ownFileName);
  emptyPoem(program);
  namePoem(s, kWorkFile);
  program.history.recordWholePoem(std::move(step), program.poem, s.fileName, cursorPlaceOf(program.editor),
                                  c.device().millis(), s.ownFileName);
}

}  // namespace

void deletePoem(Program& program) {
  Console& c = program.console;
  c.tone(999, 1);
  if (!askYesNo(program, "Delete a poem? (Y/N)   ")) return;
  if (confirmDeletion(program)) deleteCurrentPoemFile(program);
  c.printAt(kRow, kCol, "Press any key to continue");
  c.waitKey();
  c.setColors(7, 0);
  c.printAt(kRow, kCol, std::string(kLineWidth, ' '));
}

}  // namespace lyra
