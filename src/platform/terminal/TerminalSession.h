#pragma once
// The controlling terminal itself: opening it, raw mode and its undoing,
// the screen modes the program uses, reading bytes and writing them.

#include <termios.h>

#include <string>
#include <string_view>

namespace lyra {

struct TerminalSize {
  int rows = 0;  // 0 when the terminal does not say
  int cols = 0;
  bool fits(int neededRows, int neededCols) const {
    return (rows == 0 && cols == 0) || (rows >= neededRows && cols >= neededCols);
  }
};

class TerminalSession {
 public:
  // Opens the controlling terminal; throws std::runtime_error without one.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  int fd() const { return fd_; }
  const termios& savedModes() const { return saved_; }

  // Raw mode on (keys one by one, no echo, no signal keys, output as sent)
  // and back to the modes found at start.
  void enterRawMode();
  void restoreModes();

  // Writes everything unless the terminal is gone. Once it is gone (or
  // markGone was called) nothing more is written and nothing waits.
  void write(std::string_view bytes);
  // Reads what is there without waiting, in one read unless it fills the
  // buffer; returns false when the terminal has gone away.
  bool readAvailable(std::string& into);
  void markGone() { gone_ = true; }
  // From now on a write waits only briefly for a terminal that takes no
  // output (it may be gone without saying so).
  void limitWaiting() { stallLimitMs_ = kBriefStallMs; }
  bool gone() const { return gone_; }

  TerminalSize size() const;

 private:
  int fd_ = -1;
  termios saved_{};
  bool haveSaved_ = false;
  bool gone_ = false;
  static constexpr int kBriefStallMs = 200;
  // How long a write may wait for a terminal that does not take output
  // before the terminal counts as gone.
  int stallLimitMs_ = 5000;
};

}  // namespace lyra
