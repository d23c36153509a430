/*
 * Prints a note on its row, waits until a key is pending without reading it, then blanks the row
 * and restores the writing colours.
 */
#include "spelling/WordBookNote.h"

#include "console/ClippedText.h"
#include "console/Unicode.h"
#include "core/Program.h"

namespace lyra::spell {

namespace {

constexpr int kNoteColor = 15;

}  // namespace

void showNoteUntilKey(Program& program, const std::string& note) {
  Console& c = program.console;
  const Settings& s = program.settings;
  c.setColors(kNoteColor, 0);
  printClipped(c, kNoteRow, 1, unicode::fromUtf8OrCp437(note), kNoteRow);
  c.showCursor(false);
  ConsoleDevice& device = c.device();
  while (!device.keyPending()) device.waitForInput(-1);
  c.setColors(7, 0);
  // A full row of spaces wipes the note whatever its length.
  c.printAt(kNoteRow, 1, std::string(kScreenCols, ' '));
  c.setColors(s.textColor, s.backColor);
  // The next cycle repaints what the note stood over.
  program.editor.partialRedraw = false;
}

}  // namespace lyra::spell
