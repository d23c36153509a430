#include "editor/AutoSave.h"

#include <algorithm>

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

// `typed` is the key not yet placed, 0 when the characters are in the poem.
void countAndSave(Program& program, int count, KeyCode typed) {
  // A paste of millions of characters must not run the count past its range.
  program.typedCount += std::min(count, 1 << 20);
  // Reached or passed: a count lowered in Options below the characters
  // already typed takes effect at once.
  if (program.typedCount < program.settings.autoSaveCount) return;
  CountReset reset(program.typedCount);
  program.interruptedTyping = InterruptedTyping{program.editor, typed};
  saveWorkFile(program);
  program.interruptedTyping.reset();
}

}  // namespace

void countTypedCharacter(Program& program, KeyCode typed) { countAndSave(program, 1, typed); }

void countTypedCharacters(Program& program, int count) {
  if (count > 0) countAndSave(program, count, 0);
}

}  // namespace lyra
