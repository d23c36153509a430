/*
 * Fills a panel with the facts about a poem whose long lines were split, and holds it until a key
 * is pressed. The poem is not touched here, and the panel is still on the screen on return, so
 * repainting falls to the caller.
 */
#include "files/LinesSplitNotice.h"

#include "console/OptionPanel.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {
constexpr int kTextCol = 8;
}

void showLinesSplitNotice(Program& program, const std::string& fileName, std::size_t count) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 5, 5, 20, 75);
  c.printAt(7, 26, "***** LONG LINES SPLIT *****");
  // Chooses singular or plural wording in both sentences: 1 gives "One line ... was", 3 gives
  // "Lines ... were".
  const bool one = count == 1;
  // The name may hold letters of any script.
  c.printAt(9, kTextCol, unicode::fromUtf8OrCp437(std::string(one ? "One line" : "Lines") + " of " + fileName + " " +
                                                  (one ? "was" : "were") + " longer than the widest writing box"));
  c.printAt(10, kTextCol, "(" + std::to_string(kWidestPoemText) + " characters), so " +
                              (one ? "it was split" : "they were split") + " at blanks into shorter lines.");
  c.printAt(11, kTextCol, "Lines split:" + messageNumber(static_cast<double>(count)));
  c.printAt(13, kTextCol, "The file itself is unchanged until you save the poem.");
  c.printAt(18, kTextCol, "Press any key to continue");
  c.waitKey();
}

}  // namespace lyra
