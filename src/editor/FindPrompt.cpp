/*
 * Asks on the notice row and blanks it before and after, leaving the writing screen's text colours
 * set rather than those found on entry.
 */
#include "editor/FindPrompt.h"

#include "core/Program.h"
#include "editor/EditorNotice.h"

namespace lyra {

namespace {

constexpr int kPromptCol = 2;

}  // namespace

std::u32string askOnNoticeRow(Program& program, std::string_view prompt) {
  Console& c = program.console;
  blankEditorNoticeRow(program);
  c.setColors(7, 0);
  c.locate(kEditorNoticeRow, kPromptCol);
  const std::u32string answer = c.lineInputText(prompt, true);
  // The row is blanked whatever was typed, so an empty answer leaves no prompt behind.
  blankEditorNoticeRow(program);
  c.setColors(program.settings.textColor, program.settings.backColor);
  return answer;
}

char askKeyOnNoticeRow(Program& program, std::string_view question) {
  Console& c = program.console;
  blankEditorNoticeRow(program);
  c.setColors(7, 0);
  c.printAt(kEditorNoticeRow, kPromptCol, question);
  const char answer = c.waitAnswerKey();
  blankEditorNoticeRow(program);
  c.setColors(program.settings.textColor, program.settings.backColor);
  return answer;
}

}  // namespace lyra
