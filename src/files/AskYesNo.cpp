/*
 * Prints a question, waits for one answer key, then blanks the row and restores the text colours;
 * an answer other than 'Y' counts as no.
 */
#include "files/AskYesNo.h"

#include "core/Program.h"
#include "core/WritingBox.h"

namespace lyra {

namespace {
constexpr int kQuestionRow = 21;
constexpr int kQuestionCol = 28;
constexpr int kAnswerCol = 50;
constexpr int kQuestionColor = 27;  // light cyan, blinking
constexpr int kQuestionBackground = 1;
// Blanking this width from column 28 reaches column 52, so the answer cell at 50 goes too.
constexpr int kLongestQuestion = 25;
}  // namespace

bool askYesNo(Program& program, const std::string& question) {
  Console& c = program.console;
  hideFullWarning(program);
  c.setColors(kQuestionColor, kQuestionBackground);
  c.printAt(kQuestionRow, kQuestionCol, question);
  c.locate(kQuestionRow, kAnswerCol);
  const char answer = c.waitAnswerKey();
  c.locate(kQuestionRow, kQuestionCol);
  c.setColors(7, 0);
  c.printText(std::string(kLongestQuestion, ' '));
  c.setColors(program.settings.textColor, program.settings.backColor);
  return answer == 'Y';
}

}  // namespace lyra
