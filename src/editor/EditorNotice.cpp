/*
 * Writes and blanks the notice row, with noticeShown telling clearEditorNotice whether there is
 * anything to blank; the colours found on entry are put back.
 */
#include "editor/EditorNotice.h"

#include <string>

#include "console/ConsoleDevice.h"
#include "core/Program.h"

namespace lyra {

namespace {

constexpr int kNoticeCol = 2;

}  // namespace

void blankEditorNoticeRow(Program& program) {
  Console& c = program.console;
  const int foreground = c.foreground();
  const int background = c.background();
  c.setColors(7, 0);
  c.locate(kEditorNoticeRow, 1, false);
  c.printText(std::string(kScreenCols, ' '));
  c.setColors(foreground, background);
}

void showEditorNotice(Program& program, std::u32string_view text) {
  Console& c = program.console;
  const int foreground = c.foreground();
  const int background = c.background();
  blankEditorNoticeRow(program);
  c.setColors(7, 0);
  c.locate(kEditorNoticeRow, kNoticeCol, false);
  // Cut to end one column short of the screen's edge: with 80 columns, 78 characters fill columns
  // 2 to 79.
  c.printText(text.substr(0, kScreenCols - kNoticeCol));
  c.setColors(foreground, background);
  program.editor.noticeShown = true;
}

void showEditorNotice(Program& program, std::string_view text) {
  // Each byte becomes one character, so the text must be plain ASCII.
  showEditorNotice(program, std::u32string(text.begin(), text.end()));
}

bool clearEditorNotice(Program& program) {
  if (!program.editor.noticeShown) return false;
  blankEditorNoticeRow(program);
  program.editor.noticeShown = false;
  return true;
}

}  // namespace lyra
