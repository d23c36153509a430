#include "menu/ProgramMenu.h"

#include <string>

#include "console/AsciiCase.h"
#include "core/Program.h"
#include "core/WritingBox.h"
#include "files/DeletePoem.h"
#include "files/NewPoem.h"
#include "files/RetrievePoem.h"
#include "files/SavePoem.h"
#include "menu/ExitProgram.h"
#include "menu/MenuHelp.h"
#include "options/OptionsMenu.h"
#include "print/PrintPoem.h"
#include "viewer/Viewer.h"

namespace lyra {

namespace {

constexpr const char* kBarText =
    "(H)elp (I)nstruction (L)oad (N)ew (S)ave (P)rint (D)eletePoem (O)ptions E(x)it";
constexpr int kBarRow = 23;

struct Highlight {
  char letter;
  int column;
};
constexpr Highlight kHighlights[] = {{'H', 3},  {'I', 10}, {'L', 24}, {'N', 31}, {'S', 37},
                                     {'P', 44}, {'D', 52}, {'O', 65}, {'X', 76}};

constexpr const char* kDocumentName = "LyraTutr.EXE";
// The monochrome viewer's attributes: frame, text, link, selected link.
constexpr int kMonoFrame = 7, kMonoText = 7, kMonoLink = 15, kMonoSelected = 112;

void drawBar(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  hideFullWarning(program);
  c.setColors(15, 0);
  c.printAt(21, 28, "Press a HIGHLIGHTED key");
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(22, 1, 24, 80);
  c.setColors(7, 0);
  c.printAt(kBarRow, 2, kBarText);
  c.setColors(15, 0);
  for (const Highlight& h : kHighlights) c.printAt(kBarRow, h.column, std::string(1, h.letter));
}

// The question is asked over the bar; any answer but Y goes back to the
// writing screen.
void askToExit(Program& program) {
  Console& c = program.console;
  c.setColors(27, 1);
  c.printAt(21, 28, "Exit the program? (Y/N) ");
  c.locate(21, 50);
  const char answer = c.waitAnswerKey();
  c.setColors(7, 0);
  c.locate(21, 28);
  c.printText(std::string(25, ' '));
  if (answer == 'Y') exitProgram(program);
}

void showInstruction(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  // The bar's highlight colour is still current: the screen turns black
  // in it.
  c.clearScreenInCurrentColors();
  const std::string path = s.programDir + kDocumentName;
  // The installed document is read, never written: it is opened read-only
  // and shared, which also works where its reader may not write it.
  int status = kOpenShared;
  if (s.monochrome)
    showDocumentWithColors(program, path, 1, status, 0, kMonoFrame, kMonoText, kMonoLink,
                           kMonoSelected);
  else
    showDocument(program, path, 1, status);
  // The viewer handles its own failures; how it ended changes nothing here.
}

void runCommand(Program& program, char letter) {
  switch (letter) {
    case 'H': showMenuHelp(program); break;
    case 'I': showInstruction(program); break;
    case 'L': retrievePoem(program); break;
    case 'N': newPoem(program); break;
    case 'S': savePoem(program); break;
    case 'P': printPoem(program); break;
    case 'D': deletePoem(program); break;
    case 'O': showOptionsMenu(program); break;
    case 'X': askToExit(program); break;
    default: break;  // not a command letter: the bar just closes
  }
}

}  // namespace

void runProgramMenu(Program& program) {
  Console& c = program.console;
  drawBar(program);
  c.pause(1);
  const KeyCode key = c.readKey();
  // Extended keys, and Alt still held after the pause, choose nothing.
  if (key >= 0 && key <= 255) runCommand(program, upperAscii(static_cast<char>(key)));
  redrawWritingBox(program);
}

}  // namespace lyra
