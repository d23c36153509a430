#pragma once
// An 80x25 console in memory for tests and benchmarks. Keys come from a
// script of events, each due at a moment of virtual time; waiting advances
// the virtual clock at once. When the script is used up, the next wait for
// input without a time limit stops the program run with a ProgramStop of
// kScriptEndStatus, so a test can halt the program on any screen.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleDevice.h"

namespace lyra {

class VirtualConsole : public ConsoleDevice {
 public:
  static constexpr int kScriptEndStatus = -1000;

  struct Sound {
    int frequency;  // 0 for the bell
    int ticks;
    long long atMillis;
  };

  // --- scripting keys ---------------------------------------------------
  // Ordinary keys, one code page 437 byte each (bytes below 32 are the
  // control keys, the others the characters they show).
  VirtualConsole& type(std::string_view text);
  VirtualConsole& type(std::u32string_view text);  // one key per character
  VirtualConsole& typeUtf8(std::string_view text); // the same, from UTF-8
  VirtualConsole& key(int byte);                   // one ordinary key, as type
  VirtualConsole& character(char32_t typed);       // one ordinary key
  VirtualConsole& extended(int scanCode);       // an extended key (0, scan)
  VirtualConsole& keyCode(int code);            // a KeyCode, as readKey gives it
  VirtualConsole& paste(std::string_view utf8);  // text pasted in the terminal, one event
  VirtualConsole& altDown();
  VirtualConsole& altUp();
  VirtualConsole& alt();                        // Alt pressed and released alone
  VirtualConsole& wait(long long ms);           // later events come this much later
  bool scriptDone() const { return events_.empty(); }

  // --- what tests look at -----------------------------------------------
  // Cells read back as code page 437 bytes ('?' for a character it lacks).
  std::string rowText(int row) const;                  // 80 characters
  std::string text(int row, int col, int length) const;
  std::uint8_t byteAt(int row, int col) const;
  // Cells read back as UTF-8.
  std::string utf8Text(int row, int col, int length) const;
  int attr(int row, int col) const { return cell(row, col).attr; }
  std::string dump() const;                            // the whole screen, for failure messages
  const std::vector<Sound>& sounds() const { return sounds_; }
  void clearSounds() { sounds_.clear(); }
  long long now() const { return now_; }
  int presentCount() const { return presents_; }
  // What the program last handed to the system clipboard.
  const std::string& offeredClipboard() const { return clipboard_; }

  // --- ConsoleDevice ----------------------------------------------------
  std::optional<RawKey> takeKey() override;
  bool keyPending() override;
  bool altHeld() override;
  void waitForInput(int timeoutMs) override;
  void sleepFor(int ms) override;
  long long millis() override { return now_; }
  void bell() override;
  void tone(int frequency, int ticks) override;
  void offerClipboard(std::string_view utf8) override;

 private:
  enum class EventType { Key, AltDown, AltUp };
  struct Event {
    EventType type;
    RawKey key;
    long long due;
    std::string pasted;  // the text of a paste
  };
  bool headDue() const { return !events_.empty() && events_.front().due <= now_; }
  void applyDueAltChangesBeforeKey();

  std::deque<Event> events_;
  long long scriptTime_ = 0;
  long long now_ = 0;
  bool alt_ = false;
  int presents_ = 0;
  std::vector<Sound> sounds_;
  std::string clipboard_;
};

}  // namespace lyra
