#include "platform/terminal/TerminalConsole.h"

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>

#include "console/KeyCodes.h"
#include "platform/terminal/ClipboardSequence.h"
#include "platform/terminal/WrappedText.h"
#include "state/ErrorKind.h"

namespace lyra {

namespace {

// How long the rest of a sequence may take after an Esc before the Esc
// counts as a key of its own.
constexpr int kEscapeWaitMs = 100;
// How often the Linux console's shift state is sampled while waiting.
constexpr int kAltSampleMs = 30;
// How long a terminal asked to grow to 80x25 may take to do it.
constexpr int kResizeAnswerMs = 300;
// A window being dragged to a new size reports many sizes in a burst; the
// screen is drawn once the reports stop for this long (or after the
// longest wait, when they never stop).
constexpr int kResizeQuietMs = 30;
constexpr int kResizeLongestWaitMs = 250;

constexpr const char* kAlternateScreenOn = "\x1b[?1049h";
constexpr const char* kAlternateScreenOff = "\x1b[?1049l";
constexpr const char* kAutoWrapOff = "\x1b[?7l";
constexpr const char* kAutoWrapOn = "\x1b[?7h";
// Keypad-transmit mode (application cursor keys and keypad), as terminals
// expect of a full-screen program: st sends its usual Delete, Insert, Home
// and End only then.
constexpr const char* kKeypadTransmitOn = "\x1b[?1h\x1b=";
constexpr const char* kKeypadTransmitOff = "\x1b[?1l\x1b>";
constexpr const char* kKittyOn = "\x1b[>27u";   // disambiguate, event types, all keys, text
constexpr const char* kKittyOff = "\x1b[<u";
constexpr const char* kAskProtocols = "\x1b[?u\x1b[c";
constexpr const char* kAskSize = "\x1b[8;25;80t";
// Pasted text comes between markers, as one event, not as typed keys.
constexpr const char* kBracketedPasteOn = "\x1b[?2004h";
constexpr const char* kBracketedPasteOff = "\x1b[?2004l";
// xterm's meta key: its previous modes are saved (XTSAVE), then "meta
// sends escape" goes on and eight-bit meta input off, so that Alt with a
// key arrives as Esc and the key; the saved modes come back at the end
// (XTRESTORE). Terminals without these modes ignore all three.
constexpr const char* kMetaModesSave = "\x1b[?1036;1034s";
constexpr const char* kMetaModesSet = "\x1b[?1036h\x1b[?1034l";
constexpr const char* kMetaModesRestore = "\x1b[?1036;1034r";

long long steadyMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The smaller of two poll timeouts, where a negative one means no limit.
int sooner(int a, int b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

TerminalConsole::TerminalConsole(ScreenPosition position)
    : linuxConsole_(AltDetector::linuxShiftStateReadable(session_.fd())),
      alt_(AltSource::ModifiedKeys, session_.fd()),
      frame_(linuxConsole_),
      position_(position) {
  session_.enterRawMode();
  if (linuxConsole_) {
    alt_ = AltDetector(AltSource::LinuxConsole, session_.fd());
  } else {
    // The answers are taken whenever they come; nothing waits for them.
    session_.write(kAskProtocols);
  }
  startScreen();
}

TerminalConsole::~TerminalConsole() { endScreen(true); }

// ---------------------------------------------------------------------------
// Screen modes

// Also called when the screen is still on (a continue after a stop that did
// not come through suspend): the modes are set again, but the terminal's
// own are not saved a second time, nor the kitty flags pushed twice, or the
// end would give back the program's modes instead of the terminal's.
void TerminalConsole::startScreen() {
  session_.enterRawMode();
  const bool saveTerminalModes = !screenOn_;
  // The Linux console has no alternate screen; it keeps the last picture
  // by itself.
  std::string modes = linuxConsole_ ? "" : kAlternateScreenOn;
  if (!linuxConsole_ && saveTerminalModes) modes += kMetaModesSave;
  if (!linuxConsole_) modes += kMetaModesSet;
  modes += kAutoWrapOff;
  modes += kKeypadTransmitOn;
  modes += kBracketedPasteOn;
  if (kitty_ && saveTerminalModes) modes += kKittyOn;
  session_.write(modes);
  signals_.setEmergencyRestore(session_.fd(), session_.savedModes(), endSequence());
  frame_.invalidate();
  sizeKnown_ = false;  // the window may have changed while the program was stopped
  screenOn_ = true;
}

std::string TerminalConsole::endSequence() const {
  std::string out;
  if (kitty_) out += kKittyOff;
  out += "\x1b[0m";
  out += linuxConsole_ ? "\x1b[?0c" : "\x1b[0 q";
  out += "\x1b[?25h";
  out += kAutoWrapOn;
  out += kKeypadTransmitOff;
  out += kBracketedPasteOff;
  if (!linuxConsole_) out += kMetaModesRestore;
  if (!linuxConsole_) out += kAlternateScreenOff;
  return out;
}

void TerminalConsole::endScreen(bool leaveLastScreen) {
  if (!screenOn_) return;
  screenOn_ = false;
  std::string out = endSequence();
  // The normal screen gets the last picture, so that the goodbye stays in
  // view after the program has ended.
  if (leaveLastScreen) out += linuxConsole_ ? "\x1b[25H\r\n" : plainScreenText(cells_, false);
  session_.write(out);
  session_.restoreModes();
  signals_.clearEmergencyRestore();
}

// The terminal knows the kitty keyboard protocol: its key events go on now,
// and from here Alt is told by its own press and release. Keys typed before
// the answer came were decoded as they were sent.
void TerminalConsole::turnOnKittyProtocol() {
  if (kitty_ || linuxConsole_) return;
  kitty_ = true;
  decoder_.useKittyKeys();
  alt_ = AltDetector(AltSource::KittyEvents, session_.fd());
  if (!screenOn_) return;  // startScreen turns it on with the other modes
  session_.write(kKittyOn);
  signals_.setEmergencyRestore(session_.fd(), session_.savedModes(), endSequence());
}

// ---------------------------------------------------------------------------
// Output

void TerminalConsole::present() {
  if (session_.gone()) return;
  const TerminalSize size = ensureBigEnough();
  const FramePlacement placement = placeFrame(size, cells_.data(), cursor_, position_);
  frame_.place(placement);
  std::string out;
  if (startNoticeDue_ && placement.hiddenRow != 0) {
    ScreenCells shown = cells_;
    addStartNotice(shown);
    out = frame_.render(shown, cursor_);
  } else {
    out = frame_.render(cells_, cursor_);
  }
  if (bellPending_) out += '\a';
  bellPending_ = false;
  if (!out.empty()) session_.write(out);
}

TerminalSize TerminalConsole::terminalSize() {
  if (!sizeKnown_) {
    size_ = session_.size();
    sizeKnown_ = true;
  }
  return size_;
}

// A window smaller than 80x25 is asked once to grow to it; one of 24 rows
// that stays so shows all rows but one, and a smaller one is asked to grow
// until it does.
TerminalSize TerminalConsole::ensureBigEnough() {
  TerminalSize size = terminalSize();
  if (size.fits(kScreenRows, kScreenCols)) {
    resizeAsked_ = false;
    return size;
  }
  if (!resizeAsked_) {
    resizeAsked_ = true;
    session_.write(kAskSize);
    waitForSignal(kResizeAnswerMs);
    size = terminalSize();
  }
  bool toldTooSmall = false;
  while (!size.fits(kFewestShownRows, kScreenCols) && !session_.gone()) {
    showTooSmall(size);
    toldTooSmall = true;
    waitWhileTooSmall();
    size = terminalSize();
  }
  if (toldTooSmall) frame_.invalidate();
  return size;
}

void TerminalConsole::showTooSmall(const TerminalSize& size) {
  const std::string message = "LYRAFORM needs a window of at least 80x24 (80x25 shows every row); this one is " +
                              std::to_string(size.cols) + "x" + std::to_string(size.rows) +
                              ". Please make it larger. Until then keys only ring the bell.";
  session_.write("\x1b[0m\x1b[H\x1b[2J" + wrappedAtWords(message, size.cols, size.rows));
}

// Row 13, in the middle of the start-up screen's box, below its title.
void TerminalConsole::addStartNotice(ScreenCells& cells) const {
  constexpr std::string_view kNotice = "This window has 24 rows: one is out of sight.";
  constexpr int kRow = 13;
  const int first = (kScreenCols - static_cast<int>(kNotice.size())) / 2 + 1;
  for (std::size_t i = 0; i < kNotice.size(); ++i) {
    Cell& cell = cells[static_cast<std::size_t>((kRow - 1) * kScreenCols + first - 1) + i];
    cell.character = static_cast<char32_t>(kNotice[i]);
  }
}

// Keys typed while the window is too small would act on a screen the writer
// cannot see: they only ring the bell. A resize and the other signals act as
// in any wait.
void TerminalConsole::waitWhileTooSmall() {
  pollfd fds[2] = {{signals_.wakeFd(), POLLIN, 0}, {session_.fd(), POLLIN, 0}};
  if (::poll(fds, 2, -1) <= 0) return;
  if (fds[0].revents) {
    waitForSignal(0);
    return;
  }
  if (!fds[1].revents) return;
  readInput();  // a terminal gone ends the run here
  const auto typed = [](const TerminalEvent& e) { return e.type == TerminalEvent::Type::Key; };
  const bool dropped = std::any_of(events_.begin(), events_.end(), typed);
  events_.erase(std::remove_if(events_.begin(), events_.end(), typed), events_.end());
  if (dropped || bellPending_) session_.write("\a");
  bellPending_ = false;
}

// Waits for a signal only (keys stay queued in the terminal meanwhile) and
// acts on it; returns whether one came.
bool TerminalConsole::waitForSignal(int timeoutMs) {
  pollfd fds[2] = {{signals_.wakeFd(), POLLIN, 0}, {session_.fd(), 0, 0}};
  if (::poll(fds, 2, timeoutMs) <= 0) return false;
  if (fds[1].revents & (POLLHUP | POLLERR)) endRun(SIGHUP);
  TakenSignals taken = signals_.take();
  if (taken.endSignal) endRun(taken.endSignal);
  if (taken.stopAsked) {
    endScreen(false);
    signals_.stopProcess();
    startScreen();
  } else if (taken.continued) {
    startScreen();
  }
  if (taken.resized) {
    waitForResizeToSettle();
    sizeKnown_ = false;
    frame_.invalidate();
  }
  return taken.any();
}

void TerminalConsole::bell() { bellPending_ = true; }

// A terminal has no tone of a chosen pitch; the bell stands in for it.
void TerminalConsole::tone(int, int) { bellPending_ = true; }

long long TerminalConsole::millis() { return steadyMillis(); }

// The Linux console would print the sequence's text; it has no clipboard
// to give it to.
void TerminalConsole::offerClipboard(std::string_view utf8) {
  if (linuxConsole_) return;
  session_.write(clipboardSequence(utf8));
}

// ---------------------------------------------------------------------------
// Input

void TerminalConsole::readInput() {
  std::string bytes;
  const bool stillThere = session_.readAvailable(bytes);
  inputFresh_ = true;
  if (!bytes.empty()) decoder_.feed(bytes);
  collectEvents();
  if (!stillThere) endRun(SIGHUP);
}

void TerminalConsole::collectEvents() {
  if (decoder_.incomplete()) {
    if (incompleteSince_ < 0) incompleteSince_ = steadyMillis();
    if (steadyMillis() - incompleteSince_ >= kEscapeWaitMs) decoder_.flushIncomplete();
  }
  if (!decoder_.incomplete()) incompleteSince_ = -1;
  while (std::optional<TerminalEvent> event = decoder_.next()) {
    switch (event->type) {
      case TerminalEvent::Type::Refused:
        bellPending_ = true;  // no code page 437 form: refused, not stored
        break;
      case TerminalEvent::Type::KittyReply:
        turnOnKittyProtocol();
        break;
      case TerminalEvent::Type::DeviceReply:
        break;
      default:
        events_.push_back(*event);
        break;
    }
  }
}

int TerminalConsole::escapeWaitLeft() {
  if (incompleteSince_ < 0) return -1;
  return static_cast<int>(std::max<long long>(0, incompleteSince_ + kEscapeWaitMs - steadyMillis()));
}

bool TerminalConsole::keyQueued() const {
  return std::any_of(events_.begin(), events_.end(), [](const TerminalEvent& e) {
    return e.type == TerminalEvent::Type::Key || e.type == TerminalEvent::Type::Paste;
  });
}

std::optional<RawKey> TerminalConsole::takeKey() {
  if (inputFresh_) collectEvents();  // a lone Esc whose wait is over
  else readInput();
  while (!events_.empty()) {
    TerminalEvent event = std::move(events_.front());
    events_.pop_front();
    switch (event.type) {
      case TerminalEvent::Type::AltPress:
        alt_.altPressed();
        // Alt going down is itself news for the reader: stop here so the
        // Alt sample that follows sees it before any later key.
        alt_.nothingTaken();
        return std::nullopt;
      case TerminalEvent::Type::AltRelease:
        alt_.altReleased();
        break;
      case TerminalEvent::Type::Key:
        alt_.keyTaken(event.withAlt);
        startNoticeDue_ = false;
        return event.key;
      case TerminalEvent::Type::Paste:
        alt_.keyTaken(false);
        pastedText_ = std::move(event.text);
        return RawKey{0, static_cast<std::uint8_t>(scan::kPaste)};
      default:
        break;
    }
  }
  alt_.nothingTaken();
  inputFresh_ = false;
  return std::nullopt;
}

bool TerminalConsole::keyPending() {
  if (inputFresh_) collectEvents();
  else readInput();
  const bool queued = keyQueued();
  if (!queued) inputFresh_ = false;
  return queued;
}

bool TerminalConsole::altHeld() { return alt_.held(); }

void TerminalConsole::waitForInput(int timeoutMs) {
  handleSignals();
  present();
  const long long start = steadyMillis();
  const bool altAtStart = alt_.needsSampling() && alt_.kernelSaysHeld();
  for (;;) {
    if (keyQueued()) return;
    int waitMs = -1;
    if (timeoutMs >= 0) {
      const long long left = timeoutMs - (steadyMillis() - start);
      if (left <= 0) return;
      waitMs = static_cast<int>(left);
    }
    waitMs = sooner(waitMs, escapeWaitLeft());
    if (alt_.needsSampling()) waitMs = sooner(waitMs, kAltSampleMs);

    pollfd fds[2] = {{session_.fd(), POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, waitMs);
    if (ready > 0 && fds[1].revents) {
      handleSignals(true);
      continue;
    }
    const std::size_t eventsBefore = events_.size();
    // Also takes a lone Esc as a key once its wait is over.
    if (ready > 0 && fds[0].revents) readInput();
    else collectEvents();
    if (events_.size() != eventsBefore) return;
    // A refused character rings now, not with the next frame.
    if (bellPending_) present();
    if (alt_.needsSampling() && alt_.kernelSaysHeld() != altAtStart) return;
  }
}

// Input is left unread in the terminal meanwhile; only a signal or a hang-up
// cuts the sleep short, and those end or suspend the run as in any wait.
void TerminalConsole::sleepFor(int ms) {
  handleSignals();
  present();
  const long long deadline = steadyMillis() + ms;
  for (long long left = ms; left > 0; left = deadline - steadyMillis()) {
    if (waitForSignal(static_cast<int>(left))) present();
  }
}

// ---------------------------------------------------------------------------
// Signals

void TerminalConsole::handleSignals(bool pipeReadable) {
  if (!pipeReadable && !signals_.noted()) return;
  TakenSignals taken = signals_.take();
  if (!taken.any()) return;
  if (taken.endSignal) endRun(taken.endSignal);
  if (taken.stopAsked) suspend();
  if (taken.continued) startScreen();
  if (taken.resized) {
    waitForResizeToSettle();
    sizeKnown_ = false;
  }
  // A resize, or a screen given back after a stop: draw it all again.
  frame_.invalidate();
  present();
}

// Takes the further size reports of the same resize, so that it is drawn
// once, at its final size.
void TerminalConsole::waitForResizeToSettle() {
  const long long deadline = steadyMillis() + kResizeLongestWaitMs;
  for (;;) {
    const long long left = deadline - steadyMillis();
    if (left <= 0) return;
    pollfd wake{signals_.wakeFd(), POLLIN, 0};
    if (::poll(&wake, 1, static_cast<int>(std::min<long long>(left, kResizeQuietMs))) <= 0) return;
    TakenSignals taken = signals_.take();
    if (taken.endSignal) endRun(taken.endSignal);
    if (taken.stopAsked) suspend();
    if (taken.continued) startScreen();
  }
}

void TerminalConsole::suspend() {
  endScreen(false);
  signals_.stopProcess();
  startScreen();
}

void TerminalConsole::endRun(int signal) {
  // Nothing may wait on a terminal that has gone away.
  if (signal == SIGHUP) session_.limitWaiting();
  if (onEnd_) onEnd_(signal);
  throw ProgramStop{128 + signal};
}

}  // namespace lyra
