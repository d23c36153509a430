#pragma once
// The console for people: the 80x25 cells shown in a real terminal.

#include "console/ConsoleDevice.h"

namespace lyra {

class TerminalConsole : public ConsoleDevice {
 public:
  TerminalConsole();
  ~TerminalConsole() override;

  std::optional<RawKey> takeKey() override;
  bool keyPending() override;
  bool altHeld() override;
  void waitForInput(int timeoutMs) override;
  long long millis() override;
  void bell() override;
  void tone(int frequency, int ticks) override;
};

}  // namespace lyra
