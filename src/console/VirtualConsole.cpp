#include "console/VirtualConsole.h"

#include <algorithm>
#include <cstdio>

#include "console/Cp437.h"
#include "console/KeyCodes.h"
#include "console/Unicode.h"
#include "state/ErrorKind.h"

namespace lyra {

VirtualConsole& VirtualConsole::type(std::string_view text) {
  for (unsigned char c : text) key(c);
  return *this;
}

VirtualConsole& VirtualConsole::type(std::u32string_view text) {
  for (char32_t c : text) character(c);
  return *this;
}

VirtualConsole& VirtualConsole::typeUtf8(std::string_view text) {
  return type(unicode::fromUtf8(text).value_or(U"?"));
}

VirtualConsole& VirtualConsole::key(int byte) {
  const auto b = static_cast<std::uint8_t>(byte);
  return character(b < 0x7F ? static_cast<char32_t>(b) : cp437::toUnicode(b));
}

VirtualConsole& VirtualConsole::character(char32_t typed) {
  events_.push_back({EventType::Key, RawKey{typed, 0}, scriptTime_, {}});
  return *this;
}

VirtualConsole& VirtualConsole::extended(int scanCode) {
  events_.push_back({EventType::Key, RawKey{0, static_cast<std::uint8_t>(scanCode)}, scriptTime_, {}});
  return *this;
}

VirtualConsole& VirtualConsole::paste(std::string_view utf8) {
  events_.push_back({EventType::Key, RawKey{0, static_cast<std::uint8_t>(scan::kPaste)}, scriptTime_, std::string(utf8)});
  return *this;
}

void VirtualConsole::offerClipboard(std::string_view utf8) { clipboard_ = std::string(utf8); }

VirtualConsole& VirtualConsole::keyCode(int code) {
  if (code >= kKeyTypedCharacter) return character(typedCharacterOf(code));
  return code < 256 ? key(code) : extended(code >> 8);
}

VirtualConsole& VirtualConsole::altDown() {
  events_.push_back({EventType::AltDown, {}, scriptTime_, {}});
  return *this;
}

VirtualConsole& VirtualConsole::altUp() {
  events_.push_back({EventType::AltUp, {}, scriptTime_, {}});
  return *this;
}

VirtualConsole& VirtualConsole::alt() { return altDown().altUp(); }

VirtualConsole& VirtualConsole::wait(long long ms) {
  scriptTime_ += ms;
  return *this;
}

// Alt changes at the head of the script are physical state: a reader looking
// for a key passes over them (they happen before the key arrives).
void VirtualConsole::applyDueAltChangesBeforeKey() {
  while (headDue() && events_.front().type != EventType::Key) {
    alt_ = events_.front().type == EventType::AltDown;
    events_.pop_front();
  }
}

std::optional<RawKey> VirtualConsole::takeKey() {
  if (!headDue() || events_.front().type != EventType::Key) return std::nullopt;
  RawKey k = events_.front().key;
  if (k.scan == scan::kPaste && k.extended()) pastedText_ = std::move(events_.front().pasted);
  events_.pop_front();
  return k;
}

bool VirtualConsole::keyPending() {
  applyDueAltChangesBeforeKey();
  return headDue() && events_.front().type == EventType::Key;
}

// One Alt change per sample, so that Alt pressed and released between two
// samples is still seen held once, as a person's press always is.
bool VirtualConsole::altHeld() {
  if (headDue() && events_.front().type != EventType::Key) {
    alt_ = events_.front().type == EventType::AltDown;
    events_.pop_front();
  }
  return alt_;
}

void VirtualConsole::waitForInput(int timeoutMs) {
  ++presents_;
  // A reader that only takes keys never samples Alt: the change happens
  // while it waits, as it would on a keyboard, so its next take can go on
  // to the key behind it instead of finding the same change for ever.
  if (headDue() && events_.front().type != EventType::Key) {
    alt_ = events_.front().type == EventType::AltDown;
    events_.pop_front();
    return;
  }
  if (headDue()) return;
  if (!events_.empty()) {
    long long due = events_.front().due;
    if (timeoutMs < 0 || due <= now_ + timeoutMs) {
      now_ = std::max(now_, due);
      return;
    }
  }
  if (timeoutMs < 0) throw ProgramStop{kScriptEndStatus};
  now_ += timeoutMs;
}

void VirtualConsole::sleepFor(int ms) {
  ++presents_;
  if (ms > 0) now_ += ms;
}

void VirtualConsole::bell() { sounds_.push_back({0, 0, now_}); }

void VirtualConsole::tone(int frequency, int ticks) { sounds_.push_back({frequency, ticks, now_}); }

std::string VirtualConsole::rowText(int row) const { return text(row, 1, kScreenCols); }

std::uint8_t VirtualConsole::byteAt(int row, int col) const {
  return cp437::byteOf(cell(row, col).character).value_or('?');
}

std::string VirtualConsole::text(int row, int col, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(byteAt(row, col + i)));
  return out;
}

std::string VirtualConsole::utf8Text(int row, int col, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) unicode::appendUtf8(out, cell(row, col + i).character);
  return out;
}

std::string VirtualConsole::dump() const {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line = rowText(row);
    for (char& c : line) {
      unsigned char u = static_cast<unsigned char>(c);
      if (u < 32 || u >= 127) c = (u == 205 || u == 196) ? '=' : (u == 186 || u == 179) ? '|' : '+';
    }
    char label[8];
    std::snprintf(label, sizeof label, "%2d|", row);
    out += label + line + "|\n";
  }
  return out;
}

}  // namespace lyra
