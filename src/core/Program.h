#pragma once
// The one object that owns the program's state for the whole run and hands
// it to every screen. Nothing of the program lives in globals, so a test can
// run a whole program on a virtual console.

#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "metre/PronunciationData.h"
#include "metre/StanzaMarks.h"
#include "state/EditorState.h"
#include "state/EditWindow.h"
#include "state/ErrorKind.h"
#include "state/FileSystem.h"
#include "state/History.h"
#include "state/InterruptedTyping.h"
#include "state/PoemBuffer.h"
#include "state/Printer.h"
#include "state/RhymeAids.h"
#include "state/RhymeQuery.h"
#include "state/Settings.h"
#include "state/StartValues.h"
#include "spell/WordBooks.h"

namespace lyra {

struct Platform {
  ConsoleDevice& console;
  FileSystem& files;
  Printer& printer;
  std::string dataDir;  // the program's data folder (rhyme lists, document)
  // The program runs inside a terminal multiplexer (tmux, screen), whose
  // keys come through the terminal around it.
  bool insideMultiplexer = false;
};

struct Program {
  explicit Program(const Platform& platform)
      : console(platform.console), files(platform.files), printer(platform.printer),
        dataDir(platform.dataDir), insideMultiplexer(platform.insideMultiplexer) {
    wordBooks.poetWordsPath = dataDir.empty() ? std::string() : dataDir + "/PoetWords.txt";
  }

  Console console;
  FileSystem& files;
  Printer& printer;
  std::string dataDir;
  bool insideMultiplexer;

  StartValues start;  // what applyDefaults gives the settings
  Settings settings;
  PoemBuffer poem;
  EditWindow window;
  EditorState editor;
  EditHistory history;  // undo and redo of the poem's text, for the whole run
  std::vector<PoemLine> keptLines;  // lines cut or copied, for Ctrl-V
  std::u32string findText;          // the last text searched for
  RhymeAids aids;
  RhymeQuery rhymeQuery;
  int typedCount = 0;  // typed characters since the last automatic save
  // Set while an automatic save writes: if it fails, the writing screen
  // takes up from here after the error screen.
  std::optional<InterruptedTyping> interruptedTyping;
  // Read the first time F6 or F7 needs it, never at start-up.
  metre::LazyPronunciations pronunciations;
  // The spelling dictionary and the thesaurus, opened at the first F8 or F9.
  spell::WordBooks wordBooks;
  // The verse margin's counts and rhyme letters, kept between frames.
  metre::StanzaMarks stanzaMarks;
};

// Gives every setting its start value (program.start), derives the writing
// box, empties the poem, resets the rhyme aids and takes the directories
// from where the program stands, then moves to the start poem folder.
void applyDefaults(Program& program);

}  // namespace lyra
