#include "core/Program.h"

#include <string>

namespace lyra {

void applyDefaults(Program& program) {
  Settings& s = program.settings;
  const Settings& start = program.start.settings;
  s.textColor = start.textColor;
  s.backColor = start.backColor;
  s.lineColor = start.lineColor;
  s.tabSpaces = start.tabSpaces;
  s.bellWarning = start.bellWarning;
  s.leftMargin = start.leftMargin;
  s.autoSaveCount = start.autoSaveCount;
  s.pageLength = start.pageLength;
  s.printStyle = start.printStyle;
  s.printCodes = start.printCodes;
  s.verseMargin = start.verseMargin;
  s.fileName = Settings{}.fileName;
  s.ownFileName.clear();
  program.aids.aidsOn = 1;
  program.aids.rhymeWords = kDefaultRhymeWords;
  program.poem.lineCount = 1;
  s.screenWidth = start.screenWidth;
  computeBoxColumns(s.screenWidth, program.window);

  std::string current = program.files.currentDirectory();
  s.startDrive = current.substr(0, 1);
  s.startDir = current;
  s.poemDir = program.files.withTrailingSeparator(current);
  // The rhyme lists and the document live in the program's own data folder,
  // not in the folder the writer starts the program from.
  s.programDir = program.files.withTrailingSeparator(program.dataDir.empty() ? current : program.dataDir);
  // Last, so that a folder gone since the start leaves every other setting
  // in place behind its error screen; Exit still returns to startDir.
  if (!program.start.poemFolder.empty()) {
    program.files.changeDrive(program.start.poemFolder);
    program.files.changeDirectory(program.start.poemFolder);
    s.poemDir = program.files.withTrailingSeparator(program.files.currentDirectory());
  }
}

}  // namespace lyra
