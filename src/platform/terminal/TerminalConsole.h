#pragma once
// The console for people: the 80x25 cells shown in a real terminal, keys
// read from it, the terminal put back as it was on every way out.

#include <deque>
#include <functional>
#include <string>

#include "console/ConsoleDevice.h"
#include "platform/terminal/AltDetector.h"
#include "platform/terminal/FramePlacement.h"
#include "platform/terminal/FrameWriter.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/terminal/TerminalSession.h"
#include "platform/terminal/TerminalSignals.h"

namespace lyra {

class TerminalConsole : public ConsoleDevice {
 public:
  // Called with the signal (SIGHUP, SIGTERM, ...) when the terminal hangs up
  // or the process is told to end, from within the input wait. It should keep the work and
  // end the run (by throwing ProgramStop); if it returns, the run ends with
  // status 128 + signal.
  using EndHandler = std::function<void(int signal)>;

  // Takes over the controlling terminal; throws std::runtime_error when
  // there is none. In a window larger than 80x25 the screen stands where
  // `position` says.
  explicit TerminalConsole(ScreenPosition position = ScreenPosition::Centred);
  ~TerminalConsole() override;

  void setEndHandler(EndHandler handler) { onEnd_ = std::move(handler); }
  AltSource altSource() const { return alt_.source(); }

  std::optional<RawKey> takeKey() override;
  bool keyPending() override;
  bool altHeld() override;
  void waitForInput(int timeoutMs) override;
  void sleepFor(int ms) override;
  long long millis() override;
  void bell() override;
  void tone(int frequency, int ticks) override;
  void offerClipboard(std::string_view utf8) override;

 private:
  void startScreen();
  void endScreen(bool leaveLastScreen);
  std::string endSequence() const;
  void turnOnKittyProtocol();

  void present();
  TerminalSize ensureBigEnough();
  void showTooSmall(const TerminalSize& size);
  void waitWhileTooSmall();
  void addStartNotice(ScreenCells& cells) const;
  bool waitForSignal(int timeoutMs);

  void readInput();
  void collectEvents();
  bool keyQueued() const;
  int escapeWaitLeft();

  // Acts on the signals that came; the pipe is read only when one was
  // noted or the wait found it readable.
  void handleSignals(bool pipeReadable = false);
  TerminalSize terminalSize();
  void waitForResizeToSettle();
  void suspend();
  [[noreturn]] void endRun(int signal);

  TerminalSession session_;
  TerminalSignals signals_;
  bool linuxConsole_;
  bool kitty_ = false;
  AltDetector alt_;
  FrameWriter frame_;
  KeyDecoder decoder_;
  std::deque<TerminalEvent> events_;
  long long incompleteSince_ = -1;
  bool bellPending_ = false;
  bool screenOn_ = false;
  bool resizeAsked_ = false;
  // The window's size as last asked; asked again only after a resize or a
  // stop, not for every frame.
  TerminalSize size_;
  bool sizeKnown_ = false;
  // The terminal was read since the program last found no key waiting:
  // what it had is decoded, so taking or looking for a key needs no read
  // until the queue runs dry.
  bool inputFresh_ = false;
  ScreenPosition position_;
  // Until the first key, a window of 24 rows is told that one row is out of sight.
  bool startNoticeDue_ = true;
  EndHandler onEnd_;
};

}  // namespace lyra
