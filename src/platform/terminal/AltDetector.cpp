#include "platform/terminal/AltDetector.h"

#include <sys/ioctl.h>

#if defined(__linux__)
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#endif

namespace lyra {

namespace {

#if defined(__linux__)
// TIOCLINUX subcode 6 answers the shift state in the same byte.
bool readShiftState(int fd, char& state) {
  char request = TIOCL_GETSHIFTSTATE;
  if (::ioctl(fd, TIOCLINUX, &request) != 0) return false;
  state = request;
  return true;
}
#else
bool readShiftState(int, char&) { return false; }
#endif

}  // namespace

bool AltDetector::linuxShiftStateReadable(int terminalFd) {
  char state = 0;
  return readShiftState(terminalFd, state);
}

void AltDetector::keyTaken(bool withAlt) {
  lastKeyHadAlt_ = withAlt;
  // A kitty key event carries the modifiers held with it; that also mends
  // a release the terminal never sent (focus moved away meanwhile).
  if (source_ == AltSource::KittyEvents) eventsSayHeld_ = withAlt;
}

bool AltDetector::kernelSaysHeld() const {
#if defined(__linux__)
  char state = 0;
  return readShiftState(fd_, state) && (state & (1 << KG_ALT)) != 0;
#else
  return false;
#endif
}

bool AltDetector::held() {
  bool isHeld = lastKeyHadAlt_;
  lastKeyHadAlt_ = false;
  if (source_ == AltSource::KittyEvents) isHeld = isHeld || eventsSayHeld_;
  if (source_ == AltSource::LinuxConsole) isHeld = isHeld || kernelSaysHeld();
  return isHeld;
}

}  // namespace lyra
