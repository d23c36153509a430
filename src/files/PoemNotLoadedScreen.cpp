/*
 * Draws a panel that names a refused poem file, explains the refusal and stays until a key is
 * pressed. The reason in the PoemFileProblem picks one explain function, which gets just the
 * problem fields it needs or the problem itself. They write rows 9 and 10 through MessageRows,
 * which fits the file's name between the fixed words; the two reasons about size may add advice on
 * the Maximum Lines Counter in rows 12 and 13.
 */
#include "files/PoemNotLoadedScreen.h"

#include <cstdio>

#include "console/OptionPanel.h"
#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

// The Maximum Lines Counter accepts values below 1000, which round to 1000
// at most.
constexpr int kLargestMaxLines = 1000;
constexpr int kTextCol = 8;

constexpr int kTextLastCol = 74;  // inside the box's right rule

// The messages put no spaces around a count, so its spacing rests on messageNumber.
std::string countText(std::uint64_t count) { return messageNumber(static_cast<double>(count)); }

std::string codeOf(char32_t character) {
  // Four digits are the least, not the most: 7 gives U+0007. Even eight hex digits with "U+" and
  // the closing NUL take 11 of the 16 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

// The rows of the message, inside the box. A row that names the file gives
// the name the columns its words leave, a path shortened in the middle (as
// paths are in their slots) when it is longer; names hold letters of any
// script.
struct MessageRows {
  Console& c;
  std::string fileName;
  std::string home;

  void naming(int row, const std::string& before, const std::string& after) const {
    const std::u32string head = unicode::fromUtf8OrCp437(before);
    const std::u32string tail = unicode::fromUtf8OrCp437(after);
    // Sizes are taken after decoding, so a letter of several UTF-8 bytes counts once. The row has
    // 74 - 8 + 1 = 67 columns; a head of 9 and a tail of 24 characters leave 34 for the name.
    const int room = kTextLastCol - kTextCol + 1 - static_cast<int>(head.size() + tail.size());
    // A path keeps its file's own name whole; its folders give way.
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    // "odes/NOTES.POM" gives the folder "odes/" and the base "NOTES.POM"; without a slash the
    // folder is empty and the base is the whole name.
    const std::string base = fileName.substr(folder.size());
    c.printAt(row, kTextCol, head + pathAndNameInSlot(folder, base, home, room) + tail);
  }
  void plain(int row, const std::string& text) const { c.printAt(row, kTextCol, text); }
};

void explainTooManyLines(const MessageRows& m, std::size_t lines, int capacity) {
  m.naming(9, "The file ", " has" + countText(lines) + "lines, but the");
  m.plain(10, "poem buffer holds only" + countText(static_cast<std::size_t>(capacity)) + "lines.");
  // Raising the counter helps up to and including 1000 lines; from 1001 on no setting is large
  // enough.
  if (lines <= static_cast<std::size_t>(kLargestMaxLines)) {
    m.plain(12, "To load it, raise the Maximum Lines Counter to" + countText(lines) + "or more:");
    m.plain(13, "Alt, then (O)ptions, (C)ounter Settings, (M)aximum Lines Counter.");
  } else {
    m.plain(12, "The Maximum Lines Counter goes up to" + countText(kLargestMaxLines) + "lines,");
    m.plain(13, "so this file cannot be loaded as a poem.");
  }
}

void explainOverlongLine(const MessageRows& m, std::size_t lineNumber) {
  m.naming(9, "Line" + countText(lineNumber) + "of ",
           " is longer than" + countText(kMaxPoemLineLength) + "characters;");
  m.plain(10, "no poem line can be that long, so this file is not a poem file.");
}

void explainHiddenCharacter(const MessageRows& m, std::size_t lineNumber) {
  m.naming(9, "Line" + countText(lineNumber) + "of ", " holds the character code 0,");
  m.plain(10, "which the screen cannot show, so this file is not a poem file.");
}

void explainUnshownCharacter(const MessageRows& m, std::size_t lineNumber, char32_t character) {
  m.naming(9, "Line" + countText(lineNumber) + "of ", " holds the character " + codeOf(character) + ",");
  m.plain(10, "which takes no single column on screen, so the file is not loaded.");
}

// Judged by its size alone: the file was not read.
void explainTooLarge(const MessageRows& m, const PoemFileProblem& problem, int capacity) {
  m.naming(9, "The file ", " is" + countText(problem.fileSize) + "bytes long, too long");
  m.plain(10, "for a poem of" + countText(static_cast<std::size_t>(capacity)) + "lines (at most" +
                  countText(problem.mostBytes) + "bytes).");
  const RecordLimits largest{kLargestMaxLines, kMaxPoemLineLength};
  // Advice is given only if the counter can still rise and the file's bytes fit the limits at 1000
  // lines. It says "may" because the number of lines in the file is still unknown.
  if (capacity < kLargestMaxLines && problem.fileSize <= largest.mostBytes()) {
    m.plain(12, "A larger Maximum Lines Counter may let it load:");
    m.plain(13, "Alt, then (O)ptions, (C)ounter Settings, (M)aximum Lines Counter.");
  }
}

}  // namespace

void showPoemNotLoadedScreen(Program& program, const std::string& fileName, const PoemFileProblem& problem) {
  using Reason = PoemFileProblem::Reason;
  Console& c = program.console;
  openPanel(program.console, program.settings, 5, 5, 20, 75);
  c.printAt(7, 27, "***** POEM NOT LOADED *****");
  const MessageRows m{c, fileName, program.files.homeDirectory()};
  switch (problem.reason) {
    case Reason::OverlongRecord: explainOverlongLine(m, problem.lineNumber); break;
    case Reason::HiddenCharacter: explainHiddenCharacter(m, problem.lineNumber); break;
    case Reason::UnshownCharacter: explainUnshownCharacter(m, problem.lineNumber, problem.character); break;
    case Reason::TooLarge: explainTooLarge(m, problem, program.poem.capacity()); break;
    case Reason::TooManyLines:
    // loadPoem calls this screen only for a reason other than None, so the line count shown here
    // is one that a check has filled in.
    case Reason::None: explainTooManyLines(m, problem.lineCount, program.poem.capacity()); break;
  }
  c.printAt(15, kTextCol, "Your current poem has not been changed.");
  c.printAt(18, kTextCol, "Press any key to continue");
  c.waitKey();
}

}  // namespace lyra
