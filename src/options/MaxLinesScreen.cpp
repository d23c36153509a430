// The capacity of the poem buffer.

#include <algorithm>

#include "console/OptionPanel.h"
#include "core/Program.h"
#include "options/PathAndCounters.h"
#include "options/SettingPrompt.h"
#include "state/SettingBounds.h"

namespace lyra {

namespace {

// Entries 0..capacity; the poem's lines keep their text, every entry past
// the poem is empty afterwards.
void resizeKeepingPoem(PoemBuffer& poem, int capacity) {
  // One entry more than the capacity, because index 0 exists beside the numbered lines: a capacity
  // of 500 makes entries 0 to 500.
  std::vector<PoemLine> lines(static_cast<std::size_t>(capacity) + 1);
  const int kept = std::min(poem.lineCount, capacity);
  for (int i = 0; i <= kept; ++i) lines[i] = poem.lineAt(i);
  poem.lines = std::move(lines);
}

}  // namespace

void editMaxLines(Program& program) {
  Console& c = program.console;
  Settings& s = program.settings;
  openPanel(program.console, program.settings, 4, 3, 18, 76);
  c.printAt(5, 20, "MAXIMUM NUMBER OF LINES TO BE USED");
  c.printAt(7, 5, "Each line in your poem uses up additional memory in your computer.  To");
  c.printAt(8, 5, "minimize problems for computers with less memory the program limits");
  c.printAt(9, 5, "the number of lines.  If you need more, and have the memory, you may");
  c.printAt(10, 5, "increase this maximum.  If short of memory, you should decrease it.");
  c.printAt(11, 5, "The default value is 500, approximately eight to ten printed pages.");
  c.printAt(13, 5, valueLine("The current value is", s.maxLines, "."));
  c.printAt(15, 15, "Press ENTER to retain this value or");
  std::optional<double> lines = askValue(program, 17, 15, "Enter a new value - ");
  // Leaving here changes neither the setting nor the buffer. The limit is tested on the double,
  // before rounding.
  if (!lines || *lines >= kTooManyLines) return;
  int capacity = roundEven(*lines);
  capacity = std::max(capacity, kFewestLines);
  // This second floor keeps the resize from cutting lines off: with a poem of 120 lines, an entry
  // of 50 still gives at least 120.
  capacity = std::max(capacity, program.poem.lineCount);
  // The setting and the buffer change together, so the stored maximum matches the entries that
  // exist.
  s.maxLines = capacity;
  resizeKeepingPoem(program.poem, capacity);
}

}  // namespace lyra
