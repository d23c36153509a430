#pragma once
// The one object that owns the program's state for the whole run and hands
// it to every screen. Nothing of the program lives in globals, so a test can
// run a whole program on a virtual console.

#include <optional>
#include <string>

#include "console/Console.h"
#include "core/ErrorKind.h"
#include "core/Settings.h"
#include "core/StartValues.h"
#include "editor/EditWindow.h"
#include "editor/EditorState.h"
#include "editor/InterruptedTyping.h"
#include "editor/PoemBuffer.h"
#include "editor/RhymeAids.h"
#include "metre/PronunciationData.h"
#include "platform/FileSystem.h"
#include "platform/printer/Printer.h"
#include "rhyme/RhymeQuery.h"

namespace lyra {

struct Platform {
  ConsoleDevice& console;
  FileSystem& files;
  Printer& printer;
  std::string dataDir;  // the program's data folder (rhyme lists, document)
};

struct Program {
  explicit Program(const Platform& platform)
      : console(platform.console), files(platform.files), printer(platform.printer),
        dataDir(platform.dataDir) {}

  Console console;
  FileSystem& files;
  Printer& printer;
  std::string dataDir;

  StartValues start;  // what applyDefaults gives the settings
  Settings settings;
  PoemBuffer poem;
  EditWindow window;
  EditorState editor;
  RhymeAids aids;
  RhymeQuery rhymeQuery;
  int typedCount = 0;  // typed characters since the last automatic save
  // Set while an automatic save writes: if it fails, the writing screen
  // takes up from here after the error screen.
  std::optional<InterruptedTyping> interruptedTyping;
  // Read the first time F6 or F7 needs it, never at start-up.
  metre::LazyPronunciations pronunciations;
};

// Program entry: creates the buffer, shows the start-up screen, applies the
// start values and runs the writing screen, re-entering it after every handled
// failure. Returns the exit status when the run ends.
int runProgram(Program& program);

// Runs the program from the restart point with its state as it stands,
// handling failures as the whole program does (for tests and benchmarks).
int runFromRestartPoint(Program& program);

// Gives every setting its start value (program.start), derives the writing
// box, empties the poem, resets the rhyme aids and takes the directories
// from where the program stands, then moves to the start poem folder.
void applyDefaults(Program& program);
void showStartupScreen(Program& program);
// Clears the screen, draws the writing box and runs the editor; returns only
// by an exception (a failure, or the end of the program).
void restartScreen(Program& program);

}  // namespace lyra
