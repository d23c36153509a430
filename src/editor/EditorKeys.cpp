#include "editor/EditorKeys.h"

#include "core/Program.h"
#include "editor/AutoSave.h"
#include "editor/EditingHelp.h"
#include "editor/MetricFeet.h"
#include "editor/WritingScreen.h"
#include "menu/ProgramMenu.h"
#include "rhyme/RhymeSoundScreen.h"

namespace lyra {

void handleEditorKey(Program& program, KeyCode key) {
  Console& c = program.console;
  const Settings& s = program.settings;
  const EditWindow& w = program.window;
  switch (key) {
    case kKeyAlt:
      runProgramMenu(program);
      return;
    case kKeyF1:
      showEditingHelp(program);
      return;
    case kKeyF2:
      chooseRhymeSound(program);
      // The rhyme finder leaves a cleared screen; the box comes back here.
      c.setColors(s.lineColor, s.backColor);
      c.drawBox(w.boxTop, w.boxLeft - 1, w.boxBottom, w.boxRight + 1);
      c.setColors(s.textColor, s.backColor);
      return;
    case kKeyF5:
      program.aids.aidsOn = 1;
      enterMetricFeet(program);
      return;
    default:
      break;
  }
  if (key >= 32 && key <= 255) {
    countTypedCharacter(program);
    return;
  }
  c.tone(999, 1);
}

}  // namespace lyra
