#pragma once
// The console operations every screen uses: colours, clearing, cursor
// placement, printing, sound, pauses, key reading, line input and the
// double-ruled box. They work on whichever ConsoleDevice they are given.

#include <string>
#include <string_view>

#include "console/ConsoleDevice.h"
#include "console/KeyCodes.h"

namespace lyra {

// The PC attribute byte for a foreground 0..31 (16 and up blink) and a
// background 0..15 (8..15 show as the colour 8 lower).
std::uint8_t attributeOf(int foreground, int background);

// A number as messages print it: a sign position (blank or minus), the
// digits, one trailing blank. Whole values show no decimal point.
std::string messageNumber(double value);
// The same for a count or a position, formatted as an integer.
std::string messageNumber(long long value);
inline std::string messageNumber(int value) { return messageNumber(static_cast<long long>(value)); }

class Console {
 public:
  explicit Console(ConsoleDevice& device) : device_(device) {}

  ConsoleDevice& device() { return device_; }

  void setColors(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  std::uint8_t currentAttribute() const { return attributeOf(foreground_, background_); }

  void clearScreen();
  // Blanks all 25 rows in the current colours, cursor to row 1, column 1.
  void clearScreenInCurrentColors();
  void locate(int row, int col);
  void locate(int row, int col, bool visible);
  void locate(int row, int col, bool visible, int firstScanLine, int lastScanLine);
  void showCursor(bool visible);
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }

  // Prints at the cursor in the current colours; text that passes column 80
  // goes on at column 1 of the next row, and below row 25 the screen
  // scrolls up. The program's own texts are bytes of code page 437; the
  // writer's text (poem lines, names, typed words) is Unicode.
  void printText(std::string_view text);
  void printText(std::u32string_view text);
  // locate, printText, then the cursor goes to column 1 of the next row.
  void printAt(int row, int col, std::string_view text);
  void printAt(int row, int col, std::u32string_view text);
  // Moves the cursor to column 1 of the next row (the end of a PRINT line).
  void newLine();

  void beep();
  void tone(int frequency, int ticks);
  void pause(int seconds);
  void waitKey();
  // One key press, not echoed, taken whole (an extended key is one press).
  RawKey waitKeyPress();
  // The character of the next key press as typed, as its code page 437
  // byte; 0 for an extended key or a character the code page lacks.
  char waitCharacterKey();
  // The same, upper-cased when it is a letter a to z: the answer to a
  // one-key question.
  char waitAnswerKey();
  // Prints the prompt and reads a typed line up to Enter, with echo and
  // Backspace, the cursor shown while the writer types and hidden again
  // after. This form takes the characters code page 437 holds and gives the
  // line in its bytes (numbers, rhyme letters); lineInputText takes every
  // character that fits a cell (names, words).
  std::string lineInput(std::string_view prompt, bool stayOnLine);
  std::u32string lineInputText(std::string_view prompt, bool stayOnLine);
  KeyCode readKey();

  void drawBox(int top, int left, int bottom, int right);

 private:
  void putChar(char32_t ch);
  void putCell(Cell cell);
  template <typename Text>
  void printCharacters(const Text& text);
  template <typename Text>
  void printLineAt(int row, int col, const Text& text);
  std::u32string readLine(std::string_view prompt, bool stayOnLine, bool (*accepts)(char32_t));
  void typePastedLine(std::u32string& typed, bool (*accepts)(char32_t));
  void scrollUp();
  void syncCursor();

  ConsoleDevice& device_;
  int foreground_ = 7;
  int background_ = 0;
  // The print position may stand one row below the screen; the screen
  // scrolls when something is printed there.
  int row_ = 1;
  int col_ = 1;
};

}  // namespace lyra
