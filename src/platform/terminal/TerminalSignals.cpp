#include "platform/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace lyra {

namespace {

// Signal handlers can reach nothing but objects of static duration; this
// is the one place the program keeps such state, and only the handlers and
// TerminalSignals touch it.
struct HandlerState {
  volatile sig_atomic_t endSignal = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t stopAsked = 0;
  volatile sig_atomic_t continued = 0;
  int wakeFd = -1;
  volatile sig_atomic_t restoreArmed = 0;
  int terminalFd = -1;
  termios modes{};
  char restoreBytes[256] = {};
  std::size_t restoreLength = 0;
};
HandlerState handlerState;

// Every signal that would end the process by default, save the crashes
// below and the file-size limit (ignored, so that a write past it fails like
// a full disk), ends the run the one way that keeps the poem. An interrupt
// or a quit can only come from outside (a kill, a supervisor, a session
// manager closing): the terminal is raw, so Ctrl-C and Ctrl-Backslash typed
// at the keyboard are keys. A broken pipe can only be sent from outside too:
// the program's own pipe writes keep it blocked.
constexpr int kEndSignals[] = {
    SIGHUP,  SIGTERM,   SIGINT,  SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGIO
    SIGIO,
#endif
#if defined(SIGPOLL) && (!defined(SIGIO) || SIGPOLL != SIGIO)
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kNotedSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void wake() {
  const int saved = errno;
  if (handlerState.wakeFd >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(handlerState.wakeFd, &byte, 1);
  }
  errno = saved;
}

bool endsTheRun(int signal) {
  for (int end : kEndSignals)
    if (end == signal) return true;
  return false;
}

void noteSignal(int signal) {
  if (endsTheRun(signal)) {
    if (handlerState.endSignal == 0) handlerState.endSignal = signal;
    wake();
    return;
  }
  switch (signal) {
    case SIGWINCH: handlerState.resized = 1; break;
    case SIGTSTP: handlerState.stopAsked = 1; break;
    case SIGCONT: handlerState.continued = 1; break;
    default: break;
  }
  wake();
}

void restoreAndDie(int signal) {
  if (handlerState.restoreArmed) {
    handlerState.restoreArmed = 0;
    [[maybe_unused]] ssize_t ignored =
        ::write(handlerState.terminalFd, handlerState.restoreBytes, handlerState.restoreLength);
    ::tcsetattr(handlerState.terminalFd, TCSANOW, &handlerState.modes);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal should end a blocking wait
  ::sigaction(signal, &action, nullptr);
}

void makePipeEnd(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  readFd_ = fds[0];
  writeFd_ = fds[1];
  makePipeEnd(readFd_);
  makePipeEnd(writeFd_);
  handlerState.wakeFd = writeFd_;
  for (int signal : kEndSignals) install(signal, noteSignal);
  for (int signal : kNotedSignals) install(signal, noteSignal);
  for (int signal : kFatalSignals) install(signal, restoreAndDie);
}

TerminalSignals::~TerminalSignals() {
  for (int signal : kEndSignals) ::signal(signal, SIG_DFL);
  for (int signal : kNotedSignals) ::signal(signal, SIG_DFL);
  for (int signal : kFatalSignals) ::signal(signal, SIG_DFL);
  handlerState.wakeFd = -1;
  clearEmergencyRestore();
  ::close(readFd_);
  ::close(writeFd_);
}

bool TerminalSignals::noted() const {
  return handlerState.endSignal != 0 || handlerState.resized != 0 || handlerState.stopAsked != 0 ||
         handlerState.continued != 0;
}

TakenSignals TerminalSignals::take() {
  char drain[64];
  while (::read(readFd_, drain, sizeof drain) > 0) {
  }
  TakenSignals taken;
  taken.endSignal = handlerState.endSignal;
  taken.resized = handlerState.resized != 0;
  taken.stopAsked = handlerState.stopAsked != 0;
  taken.continued = handlerState.continued != 0;
  // The end signal stays noted: the program is on its way out.
  handlerState.resized = 0;
  handlerState.stopAsked = 0;
  handlerState.continued = 0;
  return taken;
}

void TerminalSignals::setEmergencyRestore(int terminalFd, const termios& modes, const std::string& bytes) {
  handlerState.restoreArmed = 0;
  handlerState.terminalFd = terminalFd;
  handlerState.modes = modes;
  handlerState.restoreLength = std::min(bytes.size(), sizeof handlerState.restoreBytes);
  std::memcpy(handlerState.restoreBytes, bytes.data(), handlerState.restoreLength);
  handlerState.restoreArmed = 1;
}

void TerminalSignals::clearEmergencyRestore() { handlerState.restoreArmed = 0; }

void TerminalSignals::stopProcess() {
  // SIGSTOP rather than SIGTSTP: the stop was asked for from outside, and a
  // process group without a shell's job control would have SIGTSTP ignored.
  ::raise(SIGSTOP);
}

}  // namespace lyra
