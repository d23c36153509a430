#include "files/RetrievePoem.h"

#include <vector>

#include "core/Program.h"
#include "files/AskYesNo.h"
#include "files/DirectoryListing.h"
#include "files/LinesSplitNotice.h"
#include "files/LongLines.h"
#include "files/PoemFile.h"
#include "files/PoemNotLoadedScreen.h"
#include "platform/files/FileNames.h"

namespace lyra {

namespace {

constexpr int kFieldRow = 23;
constexpr int kFieldCol = 42;
constexpr int kFieldWidth = 8;
constexpr int kPromptCol = 30;

void showPoemFiles(Program& program) {
  Console& c = program.console;
  c.setColors(program.settings.textColor, program.settings.backColor);
  c.clearScreenInCurrentColors();
  c.printAt(1, 1, "Your current Directory and Files are:");
  c.locate(2, 1);
  printDirectoryListing(program, "*.POM");
  c.printAt(19, 5, "Press ENTER to load your WORKFILE or Enter the file name to retrieve");
  c.printAt(21, 20, "Do NOT add the period and POM extension ");
}

std::string askPoemName(Console& c) {
  c.setColors(0, 7);
  c.printAt(kFieldRow, kFieldCol, std::string(kFieldWidth, ' '));
  c.setColors(7, 0);
  c.locate(kFieldRow, kPromptCol);
  const std::u32string typed = c.lineInputText("File Name = ", false);
  return typed.empty() ? "WORKFILE" : poemNameOf(typed);
}

// Takes the records in as the poem, widening the writing box for any line
// wider than it; a line is cut only where the width leaves trailing blanks.
void takeLines(Program& program, const std::vector<PoemLine>& lines) {
  Settings& s = program.settings;
  PoemBuffer& poem = program.poem;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    PoemLine line = lines[i];
    const int textLength = static_cast<int>(textLengthOf(line));
    if (textLength > s.screenWidth) s.screenWidth = textLength;
    if (static_cast<int>(line.size()) > s.screenWidth) line.resize(static_cast<std::size_t>(s.screenWidth));
    poem.setLine(lineNumber, std::move(line));
    poem.lineCount = lineNumber;
    computeBoxColumns(s.screenWidth, program.window);
  }
}

// The poem a file holds, as its characters in `encoding`, its long lines
// split; or, in `problem`, why it cannot be loaded.
SplitPoem poemOfFile(Program& program, const std::string& file, PoemEncoding& encoding, PoemFileProblem& problem) {
  const RecordLimits limits{static_cast<std::size_t>(program.poem.capacity()), kMaxPoemLineLength};
  const RecordRead read = program.files.readRecords(file, limits);
  problem = findPoemFileProblem(read, limits);
  if (problem.reason != PoemFileProblem::Reason::None) return {};
  const DecodedPoem decoded = decodePoemFile(read.records);
  problem = findUnshownCharacter(decoded);
  if (problem.reason != PoemFileProblem::Reason::None) return {};
  encoding = decoded.encoding;
  SplitPoem poem = splitLongLines(decoded.lines, kWidestPoemText);
  problem = findTooManyLines(poem.lines.size(), program.poem.capacity());
  return poem;
}

}  // namespace

bool loadPoem(Program& program, const std::string& name, const std::string& ownFileName) {
  Settings named = program.settings;
  named.fileName = name;
  named.ownFileName = ownFileName;
  const std::string file = poemFileOf(named);
  // The file is read whole before the poem in memory is touched: a name
  // that fails, or a file that is no poem the buffer can hold, leaves the
  // poem as it was.
  PoemFileProblem problem;
  PoemEncoding encoding;
  const SplitPoem poem = poemOfFile(program, file, encoding, problem);
  if (problem.reason != PoemFileProblem::Reason::None) {
    showPoemNotLoadedScreen(program, file, problem);
    return false;
  }
  // The poem it replaces, with its name, is one step that undo brings back.
  EditStep step = EditHistory::beforeWholePoem(program.poem, program.settings.fileName, cursorPlaceOf(program.editor),
                                               program.settings.ownFileName);
  emptyPoem(program);
  program.settings.fileName = name;
  program.settings.ownFileName = ownFileName;
  program.poem.encoding = encoding;
  takeLines(program, poem.lines);
  program.history.recordWholePoem(std::move(step), program.poem, program.settings.fileName,
                                  cursorPlaceOf(program.editor), program.console.device().millis(), ownFileName);
  if (poem.splitLines > 0) showLinesSplitNotice(program, file, poem.splitLines);
  return true;
}

void retrievePoem(Program& program) {
  if (!askYesNo(program, "Retrieve a poem? (Y/N)   ")) return;
  showPoemFiles(program);
  loadPoem(program, askPoemName(program.console), "");
}

}  // namespace lyra
