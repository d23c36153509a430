#include "rhyme/RhymeSearchScreen.h"

#include <optional>
#include <string>
#include <vector>

#include "console/AsciiCase.h"
#include "console/ClippedText.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "rhyme/RhymeList.h"

namespace lyra {

namespace {

constexpr std::size_t kLabelsPerColumn = 20;
constexpr int kLabelColumnStep = 7;
constexpr std::size_t kMostRhymeWords = 76;

RhymeList loadRhymeList(Program& program) {
  const RhymeQuery& query = program.rhymeQuery;
  const std::string path = program.settings.programDir + query.rhymeSound + "." + query.rhymeType;
  // A missing list fails here, before anything changed, as every file does.
  return readRhymeList(program.files.readDataFile(path, {kMaxListLines, kMaxListLineLength}));
}

// Drawn over the left of the screen without clearing it: the finder's
// boxes, or the result screen after Y, are covered; the rest stays.
void showGroupList(Program& program, const RhymeList& list) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const std::size_t groupCount = list.groupLabels.size();
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(1, 1, 24, groupCount < 80 ? 30 : 37);
  c.setColors(s.textColor, s.backColor);
  c.printAt(2, 5, "Search Letters for (" + lowerCasedAscii(program.rhymeQuery.rhymeSound) + ")");
  for (std::size_t i = 0; i < groupCount; ++i) {
    const int row = 3 + static_cast<int>(i % kLabelsPerColumn);
    const int col = 3 + kLabelColumnStep * static_cast<int>(i / kLabelsPerColumn);
    // An odd header can carry a label of any length; it stays on its row.
    printClipped(c, row, col, list.groupLabels[i], row);
  }
}

std::string askSearchLetters(Program& program) {
  Console& c = program.console;
  c.locate(23, 35);
  return c.lineInput("Enter search letter group: -", false);
}

void showResult(Program& program, const std::vector<std::string>& found) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const int foundCount = static_cast<int>(found.size());
  c.clearScreen();
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(1, 1, foundCount + 3, 80);
  c.setColors(s.textColor, s.backColor);
  // Each line keeps to its own row, so that a long last line cannot spill
  // over the question and the frame's bottom edge.
  for (int r = 1; r <= foundCount; ++r) printClipped(c, r + 1, 2, found[r - 1], r + 1);

  const int questionRow = foundCount + 2;
  c.setColors(7, 0);
  c.printAt(questionRow, 3, "Search for another group? (");
  c.setColors(15, 0);
  c.printAt(questionRow, 30, "Y/N");
  c.setColors(7, 0);
  c.printAt(questionRow, 33, "); Save/Display selected rhyming words? (");
  c.setColors(15, 0);
  c.printAt(questionRow, 74, "S");
  c.setColors(7, 0);
  c.printAt(questionRow, 75, ") ");
}

// The words the writer keeps are typed into a black field over the
// question; they become the rhyme-words line under the writing box.
void keepRhymeWords(Program& program, int foundCount) {
  Console& c = program.console;
  const Settings& s = program.settings;
  RhymeAids& aids = program.aids;
  c.setColors(7, 0);
  c.printAt(foundCount + 1, 10, "Type selected rhyme words (maximum in space below), press ENTER.");
  c.setColors(15, 0);
  c.printAt(foundCount + 2, 3, std::string(76, ' '));
  c.locate(foundCount + 2, 3);
  std::u32string words = c.lineInputText("", false);
  c.setColors(s.textColor, s.backColor);
  if (words.size() > kMostRhymeWords) words.resize(kMostRhymeWords);
  aids.rhymeWords = unicode::toUtf8(words);
  aids.aidsOn = 1;
}

// With `letters`, the first result shown is that group's, as if the writer
// had typed its letters; from then on the search goes on as usual.
void runRhymeSearch(Program& program, std::optional<std::string> letters) {
  Console& c = program.console;
  const RhymeList list = loadRhymeList(program);
  for (;;) {
    std::string typed;
    if (letters) {
      typed = *letters;
      letters.reset();
    } else {
      showGroupList(program, list);
      typed = askSearchLetters(program);
    }
    const std::vector<std::string> found = findGroup(list, searchPattern(typed));
    showResult(program, found);
    const char answer = c.waitAnswerKey();
    if (answer == 'S') keepRhymeWords(program, static_cast<int>(found.size()));
    if (answer != 'Y') break;
  }
  c.clearScreen();
}

}  // namespace

void searchRhymeList(Program& program) { runRhymeSearch(program, std::nullopt); }

void showRhymeGroup(Program& program, const std::string& letters) { runRhymeSearch(program, letters); }

}  // namespace lyra
