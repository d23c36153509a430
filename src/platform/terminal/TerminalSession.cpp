/*
 * Opens the controlling terminal and keeps the modes found there, so that raw mode can be undone
 * later. Reads and writes share one non-blocking descriptor, and a write that finds the output
 * full waits in poll. A failure in either sets gone_, which nothing here clears: from then on
 * reads, writes and mode changes leave the terminal alone.
 */
#include "platform/terminal/TerminalSession.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace lyra {

TerminalSession::TerminalSession() {
  // Opened by name rather than taken from standard input, so redirected streams do not matter.
  fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) throw std::runtime_error("this program needs a terminal");
  // The destructor does not run when the constructor throws, so the descriptor must be closed
  // here.
  if (::tcgetattr(fd_, &saved_) != 0) {
    ::close(fd_);
    throw std::runtime_error("this program needs a terminal");
  }
  haveSaved_ = true;
}

TerminalSession::~TerminalSession() { ::close(fd_); }

void TerminalSession::enterRawMode() {
  termios raw = saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSANOW: waiting for output to drain could hang on a stuck terminal.
  if (!gone_) ::tcsetattr(fd_, TCSANOW, &raw);
}

void TerminalSession::restoreModes() {
  if (haveSaved_ && !gone_) ::tcsetattr(fd_, TCSANOW, &saved_);
}

void TerminalSession::write(std::string_view bytes) {
  while (!bytes.empty() && !gone_) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EAGAIN) {
      pollfd out{fd_, POLLOUT, 0};
      // The limit applies to each wait, not to the whole text: progress starts it afresh. A
      // timeout, or a hang-up without POLLOUT, falls through to gone_.
      if (::poll(&out, 1, stallLimitMs_) > 0 && (out.revents & POLLOUT)) continue;
      if (errno == EINTR) continue;
    }
    gone_ = true;
  }
}

bool TerminalSession::readAvailable(std::string& into) {
  if (gone_) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      // A read that did not fill the buffer took all there was: asking
      // again would only be told so.
      if (static_cast<std::size_t>(got) < sizeof buffer) return true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return true;
    gone_ = true;  // end of file or an I/O error: the terminal hung up
    return false;
  }
}

TerminalSize TerminalSession::size() const {
  winsize ws{};
  // A failed query gives 0 by 0, which fits() accepts for any size needed.
  if (::ioctl(fd_, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_row, ws.ws_col};
}

}  // namespace lyra
