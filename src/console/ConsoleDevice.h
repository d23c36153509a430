#pragma once
// The one device every screen of the program draws on and reads keys from.
// It holds the 80x25 cells and the cursor itself; the two implementations
// (VirtualConsole for tests, the terminal console for people) supply keys,
// time and sound, and decide how the cells reach a display.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lyra {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// One character (a Unicode scalar value that takes one cell) and a PC text
// attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
// Packed in four bytes: every frame compares the whole screen's cells.
struct Cell {
  char32_t character : 24 = U' ';
  std::uint32_t attr : 8 = 0x07;
  bool operator==(const Cell&) const = default;
};

// One key press as the PC keyboard delivers it: an ordinary key is its
// character (a control code, or the Unicode character typed); an extended
// key has no character and is told by its scan code.
struct RawKey {
  char32_t character = 0;
  std::uint8_t scan = 0;
  bool extended() const { return character == 0; }
  bool operator==(const RawKey&) const = default;
};

struct CursorState {
  int row = 1;
  int col = 1;
  bool visible = true;
  int firstScanLine = 13;
  int lastScanLine = 13;
  bool operator==(const CursorState&) const = default;
};

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // Cells, rows 1..25 and columns 1..80. Positions outside the screen are
  // ignored on writing and read as a blank.
  Cell cell(int row, int col) const;
  void setCell(int row, int col, Cell value);

  const CursorState& cursor() const { return cursor_; }
  void setCursor(const CursorState& state) { cursor_ = state; }

  // Keyboard. takeKey removes a pending key press, if any, without waiting.
  // keyPending tells whether takeKey would return a key. altHeld samples
  // whether an Alt key is down at this moment.
  virtual std::optional<RawKey> takeKey() = 0;
  virtual bool keyPending() = 0;
  virtual bool altHeld() = 0;

  // Blocks until input may have arrived, the Alt state may have changed, or
  // timeoutMs milliseconds have passed (a negative timeout waits without a
  // limit). The display is brought up to date first. Implementations that
  // must sample the Alt key return after a short time even with no limit.
  virtual void waitForInput(int timeoutMs) = 0;

  // Lets `ms` milliseconds pass whatever comes in: keys pressed meanwhile
  // stay queued for the next takeKey. The display is brought up to date
  // first. For timed effects that must last their time even when keys
  // were typed ahead.
  virtual void sleepFor(int ms) = 0;

  // Milliseconds on a steady clock; 18.2 ticks of the PC timer a second.
  virtual long long millis() = 0;
  long long ticks() { return millis() * 182 / 10000; }

  virtual void bell() = 0;
  virtual void tone(int frequency, int ticks) = 0;

  // Text pasted into the terminal arrives as one key (the paste scan
  // code); its bytes (UTF-8, as the terminal sent them) wait here until the
  // key's reader takes them.
  std::string takePastedText() { return std::move(pastedText_); }

  // Hands text (UTF-8) to the system clipboard where the display can; the
  // program never reads the clipboard back.
  virtual void offerClipboard(std::string_view) {}

 protected:
  std::string pastedText_;

  std::array<Cell, kScreenRows * kScreenCols> cells_{};
  CursorState cursor_{};
};

}  // namespace lyra
