#include "editor/AutoSave.h"

#include "core/Program.h"
#include "core/WritingBox.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

// Sets the count back to 0 when the save attempt ends, however it ends: a
// disk that keeps failing then shows its error once per autoSaveCount
// characters, not on every key.
class CountReset {
 public:
  explicit CountReset(int& count) : count_(count) {}
  ~CountReset() { count_ = 0; }
  CountReset(const CountReset&) = delete;
  CountReset& operator=(const CountReset&) = delete;

 private:
  int& count_;
};

void saveWorkFile(Program& program) {
  Console& c = program.console;
  c.clearScreen();
  c.printAt(15, 20, "Automatically saving your file as WORKFILE");
  writePoemFile(program, "WORKFILE");
  c.pause(1);  // a key ends it early and stays for the editor
  redrawWritingBox(program);
}

}  // namespace

void countTypedCharacter(Program& program, KeyCode typed) {
  ++program.typedCount;
  // Reached or passed: a count lowered in Options below the characters
  // already typed takes effect at once.
  if (program.typedCount < program.settings.autoSaveCount) return;
  CountReset reset(program.typedCount);
  program.interruptedTyping = InterruptedTyping{program.editor, typed};
  saveWorkFile(program);
  program.interruptedTyping.reset();
}

}  // namespace lyra
