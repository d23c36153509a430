#include "core/ErrorScreens.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/OptionPanel.h"
#include "console/PathInSlot.h"
#include "console/Unicode.h"
#include "core/Program.h"
#include "state/ErrorKind.h"

namespace lyra {

namespace {

// What a known failure shows: a title on row 1, message lines from
// `startRow` down, a prompt on row 23.
struct ErrorText {
  ErrorKind kind;
  const char* title;
  int startRow;
  std::vector<std::string> lines;
  const char* prompt;
};

constexpr const char* kPrompt = "Press any key to continue";
constexpr const char* kIndentedPrompt = " Press any key to continue";
constexpr int kPromptRow = 23;
// A failure that comes while the writer types (the automatic save) shows
// its screen under fingers still typing: the keys of this first moment were
// meant for the poem, so they are let go and the screen stays until a key
// pressed once it could be seen.
constexpr int kTypedBlindMs = 500;

std::vector<std::string> fileNameRules(const std::string& firstLine) {
  return {firstLine,
          "",
          "File names must not exceed eight characters and",
          "are limited to the following:",
          "",
          "The letters a-z and A-Z",
          "The numbers 0-9",
          "The following special characters:",
          "() [] @ # $ % ^ & ! - _ ' ~"};
}

const std::vector<ErrorText>& knownErrors() {
  static const std::vector<ErrorText> texts = {
      {ErrorKind::DeviceTimeout, "***** ERROR *****  Device timeout", 10, {"Check your printer"}, kPrompt},
      {ErrorKind::OutOfPaper, "***** ERROR *****  Out of paper", 10, {"Check printer paper"}, kPrompt},
      {ErrorKind::BadFileNameOrNumber, "***** ERROR *****  Bad file name or number", 10,
       fileNameRules("Improper File Name."), kIndentedPrompt},
      {ErrorKind::FileNotFound, "***** ERROR *****  File not found", 5,
       {"The POEM File that you attempted to retrieve was not found.",
        "Check and re-enter your POEM File name exactly as shown on the file listing",
        "screen, or Enter a New file name."},
       kPrompt},
      {ErrorKind::DiskFull, "***** ERROR *****  Disk full", 10,
       {"Your disk is fully loaded.", "", "Change to another disk, delete another poem file OR",
        "exit the program and make more room on your disk."},
       kPrompt},
      {ErrorKind::BadFileName, "***** ERROR *****  Bad file name", 10, fileNameRules("Bad File Name."),
       kIndentedPrompt},
      {ErrorKind::TooManyFiles, "***** ERROR *****  Too many files", 10,
       {"Too many files on your poem files disk.", "", "Delete a poem file or change disks."},
       kIndentedPrompt},
      {ErrorKind::DeviceUnavailable, "***** ERROR *****  Device unavailable", 10,
       {"Printer not available.", "", "Check printer power and On Line setting if used."}, kPrompt},
      {ErrorKind::DiskNotReady, "***** ERROR *****  Disk not ready", 10, {"Disk not ready.", "", ""},
       kPrompt},
      {ErrorKind::DiskMediaError, "***** ERROR *****  Disk media error", 10,
       {"Disk media error.", "", "Insert a new disk."}, kPrompt},
      {ErrorKind::PathFileAccessError, "***** ERROR *****  Path/file access error", 10,
       {"Drive, Directory or File Name incorrect."}, kPrompt},
      {ErrorKind::PathNotFound, "***** ERROR *****  Path not found", 10,
       {"Drive or Directory does not exist."}, kPrompt},
  };
  return texts;
}

const ErrorText* knownError(int kind) {
  for (const ErrorText& text : knownErrors())
    if (kindNumber(text.kind) == kind) return &text;
  return nullptr;
}

void dropKeysTypedBlind(Console& c) {
  ConsoleDevice& device = c.device();
  device.sleepFor(kTypedBlindMs);
  while (device.keyPending()) device.takeKey();
}

// The rows that name a data file of the program the failure concerns,
// from `row` on: the writer cannot mend it, only reinstall.
void showDataFileRows(Program& program, int row, int kind, const std::string& dataFile) {
  const char* label = "Data file: ";
  if (kind == kindNumber(ErrorKind::FileNotFound)) label = "Missing data file: ";
  if (kind == kindNumber(ErrorKind::DiskMediaError)) label = "Damaged data file: ";
  const int pathWidth = kScreenCols - static_cast<int>(std::string_view(label).size());
  Console& c = program.console;
  c.printAt(row, 1, unicode::fromUtf8OrCp437(label) + pathInSlot(dataFile, program.files.homeDirectory(), pathWidth));
  c.printAt(row + 1, 1, "Reinstall the program to restore it.");
}

void showPlainScreen(Program& program, const ErrorText& text, const std::string& dataFile) {
  Console& c = program.console;
  c.clearScreen();
  c.printAt(1, 1, text.title);
  // The file-not-found lines speak of poems; a data file has rows of its own.
  const bool poemWording = dataFile.empty() || text.kind != ErrorKind::FileNotFound;
  int row = text.startRow;
  if (poemWording)
    for (const std::string& line : text.lines) c.printAt(row++, 1, line);
  if (!dataFile.empty()) showDataFileRows(program, poemWording ? row + 1 : row, kindNumber(text.kind), dataFile);
  c.printAt(kPromptRow, 1, text.prompt);
  if (program.interruptedTyping) dropKeysTypedBlind(c);
  c.waitKey();
}

void showPrinterFaultScreen(Program& program) {
  Console& c = program.console;
  openPanel(program.console, program.settings, 5, 15, 18, 60);
  c.printAt(8, 26, "***** ERROR *****");
  c.printAt(10, 26, "Printer NOT responding");
  c.printAt(12, 26, "Turn printer on, Add paper, etc.");
  c.printAt(16, 17, "Press any key to continue");
  c.waitKey();
  c.clearScreen();
}

// The text claims the program stops, yet the writing screen comes straight
// back; it stays up for a second (a key ends that early) so that it can be
// read at all.
void showUnanticipatedScreen(Program& program, int kind, const std::string& dataFile) {
  Console& c = program.console;
  c.clearScreen();
  c.printAt(1, 1, "***** ERROR *****  Unanticipated error, stops program");
  const std::vector<std::string> lines = {
      "An error has been detected that causes the program to stop.",
      "",
      "This may occur if you have used the function keys many times.",
      "",
      "When you re-start your program you can retreive your current",
      "poem from the last time that it was saved.  If not previously",
      "saved with a file name, it may have been saved as WORKFILE."};
  int row = 10;
  for (const std::string& line : lines) c.printAt(row++, 1, line);
  if (!dataFile.empty()) showDataFileRows(program, row + 1, kind, dataFile);
  c.pause(1);
}

}  // namespace

void showErrorScreen(Program& program, int kind, const std::string& dataFile) {
  if (kind == kindNumber(ErrorKind::DeviceFault)) {
    showPrinterFaultScreen(program);
    return;
  }
  if (const ErrorText* text = knownError(kind)) {
    showPlainScreen(program, *text, dataFile);
    return;
  }
  showUnanticipatedScreen(program, kind, dataFile);
}

}  // namespace lyra
