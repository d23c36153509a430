#include "app/ProgramRun.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/ErrorScreens.h"
#include "core/WritingBox.h"
#include "editor/WritingScreen.h"
#include "files/StartPoem.h"
#include "menu/MenuKeys.h"
#include "state/ErrorKind.h"

namespace lyra {

namespace {

// What ended a stretch of the program: the kind its screen is shown for,
// and the data file it concerns, if any.
struct Failure {
  int kind;
  std::string dataFile;
};

// Runs one stretch of the program and turns whatever failure ends it into
// the error kind its screen is shown for. This is the one place failures are
// caught; the end of the program (ProgramStop) passes through.
template <typename Body>
std::optional<Failure> runGuarded(Body&& body) {
  try {
    body();
  } catch (const ProgramStop&) {
    throw;
  } catch (const ProgramError& error) {
    return Failure{kindNumber(error.kind()), error.dataFile()};
  } catch (const std::bad_alloc&) {
    return Failure{kindNumber(ErrorKind::OutOfMemory), {}};
  } catch (const std::length_error&) {
    return Failure{kindNumber(ErrorKind::OutOfMemory), {}};
  } catch (const std::out_of_range&) {
    return Failure{kindNumber(ErrorKind::SubscriptOutOfRange), {}};
  } catch (const std::overflow_error&) {
    return Failure{kindNumber(ErrorKind::Overflow), {}};
  } catch (const std::exception&) {
    return Failure{kindNumber(ErrorKind::IllegalFunctionCall), {}};
  } catch (...) {
    return Failure{kindNumber(ErrorKind::IllegalFunctionCall), {}};
  }
  return std::nullopt;
}

}  // namespace

void showStartupScreen(Program& program) {
  Console& c = program.console;
  const Settings& s = program.settings;
  c.clearScreen();
  c.setColors(s.lineColor, s.backColor);
  c.drawBox(8, 15, 19, 65);
  c.setColors(s.textColor, s.backColor);
  c.printAt(10, 32, "THE LYRAFORM");
  c.printAt(11, 34, "Version 1.0");
  c.printAt(21, 13, "Press M for Monochrome.  Press any other key for color.");
  // Most terminals cannot show Alt held alone; the way in to the menu is
  // told here, on a row of its own below the choice.
  if (program.insideMultiplexer) {
    const std::string hint = kMenuKeysHintInMultiplexer;
    c.printAt(23, (kScreenCols - static_cast<int>(hint.size())) / 2 + 1, hint);
  } else {
    c.printAt(23, 26, kMenuKeysHint);
  }
  program.settings.monochrome = c.waitAnswerKey() == 'M';
  c.clearScreen();
}

void restartScreen(Program& program) {
  Console& c = program.console;
  c.clearScreen();
  redrawWritingBox(program);
  runEditor(program);
}

namespace {

// The restart loop: each pass shows the screen of the failure that ended
// the last one, then enters the writing screen afresh.
int restartLoop(Program& program, std::optional<Failure> failure) {
  try {
    for (;;) {
      if (failure) showErrorScreen(program, failure->kind, failure->dataFile);
      failure = runGuarded([&] { restartScreen(program); });
    }
  } catch (const ProgramStop& stop) {
    return stop.status;
  }
}

}  // namespace

int runProgram(Program& program) {
  program.settings.maxLines = program.start.settings.maxLines;
  program.poem.create(program.settings.maxLines);
  // What saves cut short by a kill left in the poem folder goes first.
  program.files.removeStaleTempFiles();
  try {
    std::optional<Failure> failure = runGuarded([&] {
      // The start-up screen already shows the writer's colours.
      program.settings.textColor = program.start.settings.textColor;
      program.settings.backColor = program.start.settings.backColor;
      program.settings.lineColor = program.start.settings.lineColor;
      showStartupScreen(program);
      applyDefaults(program);
      openStartPoem(program);
      restartScreen(program);
    });
    return restartLoop(program, failure);
  } catch (const ProgramStop& stop) {
    return stop.status;
  }
}

int runFromRestartPoint(Program& program) { return restartLoop(program, std::nullopt); }

}  // namespace lyra
