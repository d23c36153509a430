#pragma once
// Whether an Alt key is held, found the best way the terminal allows:
// - the Linux virtual console: the kernel's shift state, read directly;
// - terminals with the kitty keyboard protocol: Alt's own press and
//   release events;
// - every other terminal: only a key that comes with Alt tells of it, and
//   Alt counts as held for the moment that key is taken.

namespace lyra {

enum class AltSource { LinuxConsole, KittyEvents, ModifiedKeys };

class AltDetector {
 public:
  AltDetector(AltSource source, int terminalFd) : source_(source), fd_(terminalFd) {}

  // Whether the kernel's shift state can be read on this terminal.
  static bool linuxShiftStateReadable(int terminalFd);

  AltSource source() const { return source_; }
  // The Linux console does not tell of Alt going down: it must be sampled.
  bool needsSampling() const { return source_ == AltSource::LinuxConsole; }

  void altPressed() { eventsSayHeld_ = true; }
  void altReleased() { eventsSayHeld_ = false; }
  // A key was taken; `withAlt` tells whether it came with Alt.
  void keyTaken(bool withAlt);
  // Nothing was there to take.
  void nothingTaken() { lastKeyHadAlt_ = false; }

  // Samples the Alt state. A key that came with Alt counts once.
  bool held();
  // The Linux console's state alone, for the wait that samples it.
  bool kernelSaysHeld() const;

 private:
  AltSource source_;
  int fd_;
  bool eventsSayHeld_ = false;
  bool lastKeyHadAlt_ = false;
};

}  // namespace lyra
