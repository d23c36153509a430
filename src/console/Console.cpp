/*
 * Turns printing, key reading and line input into cell, cursor and key calls on a ConsoleDevice.
 * The current colours and the print position live here, and syncCursor copies the position to the
 * device after it changes. Printed text goes through putCell, which wraps and scrolls before it
 * draws, so a full last row stays put until another character comes. Key reading tries takeKey
 * first and waits for input only when nothing is pending.
 */
#include "console/Console.h"

#include "console/AsciiCase.h"
#include "console/Cp437.h"
#include "console/Unicode.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace lyra {

namespace {
constexpr int kMaxLineInput = 255;
}

// Foreground 20 on background 1 gives 4 | 0x10, and 20 being 16 or more adds the blink bit: 0x94.
std::uint8_t attributeOf(int foreground, int background) {
  int fg = foreground & 0x1F;
  int attr = (fg & 0x0F) | ((background & 0x07) << 4);
  if (fg >= 16) attr |= 0x80;
  return static_cast<std::uint8_t>(attr);
}

std::string messageNumber(double value) {
  char digits[64];
  // Whole values below 1e15 print in full, where %.7g would turn 12345678 into 1.234568e+07. The
  // sign is put on separately, so both formats work on the magnitude: -3 gives "-3 " and 2.5 gives
  // " 2.5 ".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(value));
  } else {
    std::snprintf(digits, sizeof digits, "%.7g", std::fabs(value));
  }
  std::string out = value < 0 ? "-" : " ";
  out += digits;
  out += ' ';
  return out;
}

std::string messageNumber(long long value) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* first = end;
  // Digits of the magnitude, last first; unsigned so the lowest value has one.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  // The test comes after the step, so that zero still yields one digit.
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::string out;
  out.reserve(static_cast<std::size_t>(end - first) + 2);
  out += value < 0 ? '-' : ' ';
  out.append(first, end);
  out += ' ';
  return out;
}

void Console::setColors(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

// Also resets the colours to 7 on 0. A caller that wants others has to set them after this call,
// not before.
void Console::clearScreen() {
  setColors(7, 0);
  clearScreenInCurrentColors();
}

void Console::clearScreenInCurrentColors() {
  Cell blank{U' ', currentAttribute()};
  for (int row = 1; row <= kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) device_.setCell(row, col, blank);
  locate(1, 1);
}

// row_ may be 26 while a scroll is pending; the device is then given row 25, and row_ itself keeps
// the pending state.
void Console::syncCursor() {
  CursorState state = device_.cursor();
  state.row = row_ > kScreenRows ? kScreenRows : row_;
  state.col = col_;
  device_.setCursor(state);
}

void Console::locate(int row, int col) {
  row_ = row;
  col_ = col;
  syncCursor();
}

void Console::locate(int row, int col, bool visible) {
  locate(row, col);
  showCursor(visible);
}

void Console::locate(int row, int col, bool visible, int firstScanLine, int lastScanLine) {
  locate(row, col, visible);
  CursorState state = device_.cursor();
  state.firstScanLine = firstScanLine;
  state.lastScanLine = lastScanLine;
  device_.setCursor(state);
}

void Console::showCursor(bool visible) {
  CursorState state = device_.cursor();
  state.visible = visible;
  device_.setCursor(state);
}

// Runs from the top down, so that a row is copied upward before it is overwritten. The freed
// bottom row takes the current colours, not those of the text above it.
void Console::scrollUp() {
  for (int row = 1; row < kScreenRows; ++row)
    for (int col = 1; col <= kScreenCols; ++col) device_.setCell(row, col, device_.cell(row + 1, col));
  Cell blank{U' ', currentAttribute()};
  for (int col = 1; col <= kScreenCols; ++col) device_.setCell(kScreenRows, col, blank);
}

void Console::putChar(char32_t ch) { putCell(Cell{ch, currentAttribute()}); }

// Wrapping happens on the way in: after a character in column 80, col_ stands at 81 until the next
// one arrives. This is what lets a character fill row 25, column 80 without scrolling the screen.
void Console::putCell(Cell cell) {
  if (col_ > kScreenCols) {
    col_ = 1;
    ++row_;
  }
  if (row_ > kScreenRows) {
    scrollUp();
    row_ = kScreenRows;
  }
  device_.setCell(row_, col_, cell);
  ++col_;
}

template <typename Text>
void Console::printCharacters(const Text& text) {
  // The colours stay the same for the whole text; printable ASCII is its
  // own glyph in either form of text.
  const std::uint8_t attr = currentAttribute();
  for (auto c : text) {
    // Goes through the unsigned type so that a byte such as 0xC9 stays 0xC9 where char is signed,
    // instead of becoming 0xFFFFFFC9.
    const char32_t code = static_cast<char32_t>(static_cast<std::make_unsigned_t<decltype(c)>>(c));
    if (code >= 0x20 && code < 0x7F) putCell(Cell{code, attr});
    else if constexpr (sizeof c == 1) putCell(Cell{cp437::toUnicode(static_cast<unsigned char>(c)), attr});
    else putCell(Cell{unicode::takesOneCell(c) ? c : U'?', attr});
  }
  // The cursor rests just after the text: after a text that ends on
  // column 80 that is column 1 of the next row.
  if (col_ > kScreenCols && text.size() > 0) {
    col_ = 1;
    ++row_;
  }
  syncCursor();
}

void Console::printText(std::string_view text) { printCharacters(text); }

void Console::printText(std::u32string_view text) { printCharacters(text); }

void Console::newLine() {
  col_ = 1;
  ++row_;
  syncCursor();
}

template <typename Text>
void Console::printLineAt(int row, int col, const Text& text) {
  // Eighty characters from row 5, column 1 leave the cursor at row 6, column 1. Another newLine
  // would then skip a row, so the position before printing is kept for comparison.
  locate(row, col);
  int rowBefore = row_;
  printText(text);
  // A text that ended exactly at column 80 has already moved to the next row.
  if (!(col_ == 1 && row_ > rowBefore)) newLine();
}

void Console::printAt(int row, int col, std::string_view text) { printLineAt(row, col, text); }

void Console::printAt(int row, int col, std::u32string_view text) { printLineAt(row, col, text); }

void Console::beep() { device_.bell(); }

void Console::tone(int frequency, int ticks) { device_.tone(frequency, ticks); }

void Console::pause(int seconds) {
  // waitForInput may return before its time is up, so the wait is measured against a fixed
  // deadline and the remainder worked out afresh on each pass. A key ends the pause but is not
  // taken; it stays for the next reader.
  long long deadline = device_.millis() + static_cast<long long>(seconds) * 1000;
  while (!device_.keyPending()) {
    long long left = deadline - device_.millis();
    if (left <= 0) return;
    device_.waitForInput(static_cast<int>(left));
  }
}

void Console::waitKey() { waitKeyPress(); }

RawKey Console::waitKeyPress() {
  for (;;) {
    if (std::optional<RawKey> key = device_.takeKey()) return *key;
    device_.waitForInput(-1);
  }
}

char Console::waitCharacterKey() {
  const RawKey key = waitKeyPress();
  if (key.extended()) return '\0';
  if (key.character < 0x80) return static_cast<char>(key.character);
  return static_cast<char>(cp437::fromUnicode(key.character).value_or(0));
}

char Console::waitAnswerKey() {
  return upperAscii(waitCharacterKey());
}

// An ordinary key is given by keyCodeOf, an extended one as its scan code times 256, so scan code
// 72 returns 18432.
KeyCode Console::readKey() {
  for (;;) {
    std::optional<RawKey> key = device_.takeKey();
    if (device_.altHeld()) return kKeyAlt;  // a key taken in this pass is dropped
    if (key) return key->extended() ? key->scan * 256 : keyCodeOf(key->character);
    device_.waitForInput(-1);
  }
}

namespace {

bool codePageCharacter(char32_t c) { return cp437::fromUnicode(c).has_value(); }

}  // namespace

std::string Console::lineInput(std::string_view prompt, bool stayOnLine) {
  // The filter has already refused characters without a code page byte, so typed characters keep
  // their identity in the encoded line.
  return cp437::encodeReplacing(readLine(prompt, stayOnLine, &codePageCharacter), '?');
}

std::u32string Console::lineInputText(std::string_view prompt, bool stayOnLine) {
  return readLine(prompt, stayOnLine, &unicode::takesOneCell);
}

// Collects characters until Enter, keeping `typed` and the echoed cells in step. `accepts` decides
// which characters go in; the two public forms differ in that filter and in how they return the
// line.
std::u32string Console::readLine(std::string_view prompt, bool stayOnLine, bool (*accepts)(char32_t)) {
  printText(prompt);
  // The writer sees where the typing goes, in the shape the writing screen
  // last gave the cursor (the Insert state's); it is hidden again after.
  showCursor(true);
  std::u32string typed;
  for (;;) {
    std::optional<RawKey> key = device_.takeKey();
    if (!key) {
      device_.waitForInput(-1);
      continue;
    }
    if (key->extended()) {
      if (key->scan == scan::kPaste) typePastedLine(typed, accepts);
      continue;
    }
    const char32_t c = key->character;
    if (c == '\r') break;
    if (c == '\b') {
      // With nothing typed there is nothing to take back; going on would erase the prompt.
      if (typed.empty()) continue;
      typed.pop_back();
      // After a character in column 80 col_ is 81, so one step back lands on it. From column 1 the
      // character to erase is the last one of the row above.
      if (col_ > 1) {
        --col_;
      } else if (row_ > 1) {
        --row_;
        col_ = kScreenCols;
      }
      device_.setCell(row_, col_, Cell{U' ', currentAttribute()});
      syncCursor();
      continue;
    }
    // A combining accent joins the character typed before it, as the one
    // accented letter it makes.
    if (unicode::isCombiningMark(c) && !typed.empty() && col_ > 1) {
      // The joined letter replaces the last one in `typed` and in its cell, keeping that cell's
      // colours and the cursor's place. A mark that makes no accepted letter is dropped.
      if (std::optional<char32_t> joined = unicode::composedPair(typed.back(), c); joined && accepts(*joined)) {
        typed.back() = *joined;
        Cell shown = device_.cell(row_, col_ - 1);
        shown.character = *joined;
        device_.setCell(row_, col_ - 1, shown);
      }
      continue;
    }
    if (c < 32 || !accepts(c) || typed.size() >= kMaxLineInput) continue;
    typed.push_back(c);
    putChar(c);
    syncCursor();
  }
  showCursor(false);
  if (!stayOnLine) newLine();
  return typed;
}

// Text pasted into a line input goes in as typed, up to its first line
// end; what the input does not take is passed over.
void Console::typePastedLine(std::u32string& typed, bool (*accepts)(char32_t)) {
  std::size_t broken = 0;
  // Composed before the loop, so that a letter followed by its accent is tested and counted as one
  // character. Reaching a line end stops the copying but does not finish the input; the writer
  // still presses Enter.
  const std::u32string pasted = unicode::composed(unicode::fromUtf8Counting(device_.takePastedText(), broken));
  for (char32_t c : pasted) {
    if (c == U'\r' || c == U'\n') break;
    if (c < 32 || !accepts(c) || typed.size() >= kMaxLineInput) continue;
    typed.push_back(c);
    putChar(c);
  }
  syncCursor();
}

void Console::drawBox(int top, int left, int bottom, int right) {
  // The columns between the two side rules: left 15 and right 65 give 49, and 51 with the corners.
  int inner = right - left - 1;
  if (inner < 0) inner = 0;
  auto rowOf = [&](std::uint8_t first, std::uint8_t fill, std::uint8_t last) {
    std::string line(1, static_cast<char>(first));
    line.append(static_cast<std::size_t>(inner), static_cast<char>(fill));
    line.push_back(static_cast<char>(last));
    return line;
  };
  std::string topRow = rowOf(201, 205, 187);
  std::string middleRow = rowOf(186, ' ', 186);
  std::string bottomRow = rowOf(200, 205, 188);
  for (int row = top; row <= bottom; ++row) {
    locate(row, left, false);
    const std::string& line = row == top ? topRow : row == bottom ? bottomRow : middleRow;
    // Written straight to the cells, not through putCell, so a box that reaches column 80 of row
    // 25 neither wraps nor scrolls the screen.
    for (unsigned char c : line) device_.setCell(row, col_++, Cell{cp437::toUnicode(c), currentAttribute()});
    syncCursor();
  }
}

}  // namespace lyra
