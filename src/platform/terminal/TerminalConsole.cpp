#include "platform/terminal/TerminalConsole.h"

#include <chrono>
#include <thread>

namespace lyra {

TerminalConsole::TerminalConsole() = default;
TerminalConsole::~TerminalConsole() = default;
std::optional<RawKey> TerminalConsole::takeKey() { return std::nullopt; }
bool TerminalConsole::keyPending() { return false; }
bool TerminalConsole::altHeld() { return false; }
void TerminalConsole::waitForInput(int) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
long long TerminalConsole::millis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
void TerminalConsole::bell() {}
void TerminalConsole::tone(int, int) {}

}  // namespace lyra
