#pragma once
// The signals that concern a program on a terminal. The handlers only note
// that a signal came and wake the input wait through a pipe; the program
// does the work when it next waits for input. Signals that end the process
// at once (a crash) put the terminal back
// first, from a restore text prepared in advance.

#include <string>

struct termios;

namespace lyra {

struct TakenSignals {
  int endSignal = 0;     // a signal that would end the process (SIGHUP, SIGTERM, ...): save and end
  bool resized = false;  // SIGWINCH
  bool stopAsked = false;  // SIGTSTP from outside
  bool continued = false;  // SIGCONT
  bool any() const { return endSignal != 0 || resized || stopAsked || continued; }
};

class TerminalSignals {
 public:
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Readable when a signal came since the last take().
  int wakeFd() const { return readFd_; }
  // Whether a signal came since the last take(), asked without a system
  // call: the input wait reads the pipe only when one did.
  bool noted() const;
  TakenSignals take();

  // What a fatal signal writes to the terminal and which modes it puts
  // back before the process dies. Held in a fixed buffer the handler can
  // read without allocating.
  void setEmergencyRestore(int terminalFd, const termios& modes, const std::string& bytes);
  void clearEmergencyRestore();

  // Stops the process; returns when it is continued.
  void stopProcess();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

}  // namespace lyra
