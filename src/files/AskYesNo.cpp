#include "files/AskYesNo.h"

#include "core/Program.h"
#include "platform/FileNames.h"

namespace lyra {

namespace {
constexpr int kQuestionRow = 21;
constexpr int kQuestionCol = 28;
constexpr int kAnswerCol = 50;
constexpr int kQuestionColor = 27;  // light cyan, blinking
constexpr int kQuestionBackground = 1;
constexpr int kLongestQuestion = 25;
}  // namespace

char readAnswerKey(Console& console) {
  ConsoleDevice& device = console.device();
  std::optional<RawKey> key;
  while (!(key = device.takeKey())) device.waitForInput(-1);
  if (key->extended()) return '\0';
  return upperCasedAscii(std::string(1, static_cast<char>(key->byte)))[0];
}

bool askYesNo(Program& program, const std::string& question) {
  Console& c = program.console;
  c.setColors(kQuestionColor, kQuestionBackground);
  c.printAt(kQuestionRow, kQuestionCol, question);
  c.locate(kQuestionRow, kAnswerCol);
  const char answer = readAnswerKey(c);
  c.locate(kQuestionRow, kQuestionCol);
  c.setColors(7, 0);
  c.printText(std::string(kLongestQuestion, ' '));
  c.setColors(program.settings.textColor, program.settings.backColor);
  return answer == 'Y';
}

}  // namespace lyra
