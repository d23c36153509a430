#include "files/PoemNotLoadedScreen.h"

#include <cstdio>

#include "console/OptionPanel.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

// The Maximum Lines Counter accepts values below 1000, which round to 1000
// at most.
constexpr int kLargestMaxLines = 1000;
constexpr int kTextCol = 8;

std::string countText(std::uint64_t count) { return messageNumber(static_cast<double>(count)); }

// The messages name the file, whose name may hold letters of any script.
void say(Console& c, int row, const std::string& utf8) { c.printAt(row, kTextCol, unicode::fromUtf8OrCp437(utf8)); }

std::string codeOf(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

void explainTooManyLines(Console& c, const std::string& fileName, std::size_t lines, int capacity) {
  say(c, 9, "The file " + fileName + " has" + countText(lines) + "lines, but the");
  c.printAt(10, kTextCol, "poem buffer holds only" + countText(static_cast<std::size_t>(capacity)) + "lines.");
  if (lines <= static_cast<std::size_t>(kLargestMaxLines)) {
    c.printAt(12, kTextCol, "To load it, raise the Maximum Lines Counter to" + countText(lines) + "or more:");
    c.printAt(13, kTextCol, "Alt, then (O)ptions, (C)ounter Settings, (M)aximum Lines Counter.");
  } else {
    c.printAt(12, kTextCol, "The Maximum Lines Counter goes up to" + countText(kLargestMaxLines) + "lines,");
    c.printAt(13, kTextCol, "so this file cannot be loaded as a poem.");
  }
}

void explainOverlongLine(Console& c, const std::string& fileName, std::size_t lineNumber) {
  say(c, 9, "Line" + countText(lineNumber) + "of " + fileName + " is longer than" +
                             countText(kMaxPoemLineLength) + "characters;");
  c.printAt(10, kTextCol, "no poem line can be that long, so this file is not a poem file.");
}

void explainHiddenCharacter(Console& c, const std::string& fileName, std::size_t lineNumber) {
  say(c, 9, "Line" + countText(lineNumber) + "of " + fileName + " holds the character code 0,");
  c.printAt(10, kTextCol, "which the screen cannot show, so this file is not a poem file.");
}

void explainUnshownCharacter(Console& c, const std::string& fileName, std::size_t lineNumber,
                             char32_t character) {
  say(c, 9, "Line" + countText(lineNumber) + "of " + fileName + " holds the character " + codeOf(character) + ",");
  c.printAt(10, kTextCol, "which takes no single column on the screen: this file is not loaded.");
}

// Judged by its size alone: the file was not read.
void explainTooLarge(Console& c, const std::string& fileName, const PoemFileProblem& problem, int capacity) {
  say(c, 9, "The file " + fileName + " is" + countText(problem.fileSize) + "bytes long, too long");
  c.printAt(10, kTextCol, "for a poem of" + countText(static_cast<std::size_t>(capacity)) + "lines (at most" +
                              countText(problem.mostBytes) + "bytes).");
  const RecordLimits largest{kLargestMaxLines, kMaxPoemLineLength};
  if (capacity < kLargestMaxLines && problem.fileSize <= largest.mostBytes()) {
    c.printAt(12, kTextCol, "A larger Maximum Lines Counter may let it load:");
    c.printAt(13, kTextCol, "Alt, then (O)ptions, (C)ounter Settings, (M)aximum Lines Counter.");
  }
}

}  // namespace

void showPoemNotLoadedScreen(Program& program, const std::string& fileName, const PoemFileProblem& problem) {
  using Reason = PoemFileProblem::Reason;
  Console& c = program.console;
  openPanel(program.console, program.settings, 5, 5, 20, 75);
  c.printAt(7, 27, "***** POEM NOT LOADED *****");
  switch (problem.reason) {
    case Reason::OverlongRecord: explainOverlongLine(c, fileName, problem.lineNumber); break;
    case Reason::HiddenCharacter: explainHiddenCharacter(c, fileName, problem.lineNumber); break;
    case Reason::UnshownCharacter:
      explainUnshownCharacter(c, fileName, problem.lineNumber, problem.character);
      break;
    case Reason::TooLarge: explainTooLarge(c, fileName, problem, program.poem.capacity()); break;
    case Reason::TooManyLines:
    case Reason::None: explainTooManyLines(c, fileName, problem.lineCount, program.poem.capacity()); break;
  }
  c.printAt(15, kTextCol, "Your current poem has not been changed.");
  c.printAt(18, kTextCol, "Press any key to continue");
  c.waitKey();
}

}  // namespace lyra
