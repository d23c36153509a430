// The writing screen's keys and pastes in any order: after each key the
// poem and the cursor keep their bounds, and at the end undoing every step
// gives back the poem the run began with, and redoing them all the poem
// they lead to (trailing blanks aside, which the cursor's line gains and
// loses as it moves).
//
// Each input byte chooses a key from the editing keys (no key that opens
// another screen or asks a question); a paste key takes the bytes after it,
// up to a byte 0xFF, as the pasted text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/KeyCodes.h"
#include "console/VirtualConsole.h"
#include "core/Program.h"
#include "editor/EditorKeys.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/printer/UnavailablePrinter.h"

namespace {

using namespace lyra;

constexpr KeyCode kKeys[] = {
    kKeyBackspace, kKeyDel,   kKeyEnter,     kKeyTab,       kKeyF3,        kKeyIns,       kKeyUp,
    kKeyDown,      kKeyLeft,  kKeyRight,     kKeyPgUp,      kKeyPgDn,      kKeyHome,      kKeyEnd,
    kKeyCtrlLeft,  kKeyCtrlRight, kKeyEsc,   kKeyCtrlZ,     kKeyCtrlY,     kKeyShiftUp,   kKeyShiftDown,
    kKeyShiftPgUp, kKeyShiftPgDn, kKeyCtrlK, kKeyCtrlX,     kKeyCtrlC,     kKeyCtrlV,     kKeyCtrlJ,
    kKeyCtrlB,     kKeyCtrlG, kKeyCtrlP,     kKeyPaste,     'a',           ' ',           keyCodeOf(U'é'),
    keyCodeOf(U'\u0301'),
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

std::vector<PoemLine> trimmedPoem(const PoemBuffer& poem) {
  std::vector<PoemLine> lines;
  for (int k = 1; k <= poem.lineCount; ++k) {
    const PoemLine line = poem.lineAt(k);
    const std::size_t end = line.find_last_not_of(U' ');
    lines.push_back(end == PoemLine::npos ? PoemLine() : line.substr(0, end + 1));
  }
  return lines;
}

void checkPoem(const Program& program) {
  const PoemBuffer& poem = program.poem;
  const int width = program.window.textWidth;
  if (poem.lineCount < 1 || poem.lineCount > program.settings.maxLines - 2) __builtin_trap();
  for (int k = 1; k <= poem.lineCount; ++k) {
    const PoemLine& line = poem.lines[static_cast<std::size_t>(k)];
    const std::size_t end = line.find_last_not_of(U' ');
    if (end != PoemLine::npos && static_cast<int>(end) >= width) __builtin_trap();
  }
}

void checkBounds(const Program& program) {
  checkPoem(program);
  const PoemBuffer& poem = program.poem;
  const EditorState& e = program.editor;
  const int width = program.window.textWidth;
  if (e.windowRow < 1 || e.windowRow > program.window.visibleRows || e.topOffset < 0) __builtin_trap();
  if (e.cursorCol < 1 || e.cursorCol > width + 1) __builtin_trap();
  if (e.currentLine() > poem.lineCount + 1) __builtin_trap();
  if (e.markAnchor < 0 || e.markAnchor > poem.lineCount) __builtin_trap();
}

// One cycle of the writing screen without its painting.
void press(Program& program, KeyCode key) {
  const int n = program.editor.currentLine();
  if (program.poem.holds(n)) program.poem.lines[static_cast<std::size_t>(n)].resize(
      static_cast<std::size_t>(program.window.textWidth), U' ');
  handleEditorKey(program, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VirtualConsole console;
  PosixFileSystem files;
  UnavailablePrinter printer;
  Program program(Platform{console, files, printer, "."});
  applyDefaults(program);
  program.settings.maxLines = 30;  // the line limit within reach
  program.poem.create(program.settings.maxLines);
  program.settings.autoSaveCount = 1 << 30;  // no automatic save
  program.findText = U"a";  // Ctrl-G and Ctrl-P search instead of asking
  program.poem.lines[1] = U"first line of the poem";
  program.poem.lines[2] = U"second";
  program.poem.lineCount = 2;
  const std::vector<PoemLine> first = trimmedPoem(program.poem);

  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  while (!bytes.empty()) {
    const KeyCode key = kKeys[static_cast<unsigned char>(bytes.front()) % kKeyCount];
    bytes.remove_prefix(1);
    if (key == kKeyPaste) {
      const std::size_t end = std::min(bytes.find('\xFF'), bytes.size());
      console.paste(bytes.substr(0, end));
      bytes.remove_prefix(std::min(end + 1, bytes.size()));
      (void)console.takeKey();
    }
    press(program, key);
    checkBounds(program);
  }
  // Steps undone at the end and not done again are done first, so that
  // the history then runs from the first poem to this one.
  std::string name = program.settings.fileName;
  while (program.history.redo(program.poem, name)) checkPoem(program);
  const std::vector<PoemLine> last = trimmedPoem(program.poem);
  while (program.history.undo(program.poem, name)) checkPoem(program);
  if (trimmedPoem(program.poem) != first) __builtin_trap();
  while (program.history.redo(program.poem, name)) checkPoem(program);
  if (trimmedPoem(program.poem) != last) __builtin_trap();
  return 0;
}
