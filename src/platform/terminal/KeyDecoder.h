#pragma once
// Turns the bytes a terminal sends into the key presses of a PC keyboard:
// ordinary keys as their character, extended keys as a scan code. It
// understands the usual xterm/VT sequences, the kitty keyboard protocol
// (key events with press, repeat and release), UTF-8 text, and Alt sent as
// a key's eighth bit by terminals that still do that.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/ConsoleDevice.h"

namespace lyra {

struct TerminalEvent {
  enum class Type {
    Key,          // `key`; `withAlt` when it came with an Alt modifier
    AltPress,     // an Alt key went down (kitty protocol)
    AltRelease,   // an Alt key came up (kitty protocol)
    Refused,      // a character that takes no single cell, or broken UTF-8
    KittyReply,   // the terminal answered the kitty protocol query
    DeviceReply,  // the terminal answered the device attributes query
    Paste,        // text pasted while bracketed paste is on, in `text`
  };
  Type type = Type::Key;
  RawKey key{};
  bool withAlt = false;
  std::string text{};  // the bytes of a paste, as the terminal sent them
  bool operator==(const TerminalEvent&) const = default;
};

// The bytes not decoded yet. Decoded bytes leave the front by moving a
// start mark, so that a long paste is not moved down once for every key.
class PendingBytes {
 public:
  void append(std::string_view bytes);
  char operator[](std::size_t at) const { return bytes_[start_ + at]; }
  std::size_t size() const { return bytes_.size() - start_; }
  bool empty() const { return size() == 0; }
  const char* data() const { return bytes_.data() + start_; }
  void drop(std::size_t count);

 private:
  std::string bytes_;
  std::size_t start_ = 0;
};

class KeyDecoder {
 public:
  void feed(std::string_view bytes);
  // The next complete event, if the bytes fed so far hold one.
  std::optional<TerminalEvent> next();
  // Bytes of a sequence that may still go on are waiting (an Esc may be a
  // key of its own or the start of a sequence), or the rest of a dropped
  // one is still being passed over. Within a paste nothing counts as
  // incomplete: its text waits for the paste's end however long it takes.
  bool incomplete();
  // A paste longer than this is refused whole (with the bell) rather than
  // taken in part; the longest poem is a small part of it.
  static constexpr std::size_t kLongestPaste = 4u << 20;
  // No more bytes came for the waiting sequence: take it as typed, so that
  // a lone Esc becomes the Esc key and Esc with a character Alt with it.
  void flushIncomplete();
  // The terminal speaks the kitty keyboard protocol from now on: there a
  // bare CSI P is F1, where elsewhere it is st's Delete.
  void useKittyKeys() { kittyKeys_ = true; }

 private:
  enum class Outcome { Done, NeedMore };
  void decodeAvailable(bool atEnd);
  Outcome decodeOne(bool atEnd);
  Outcome decodeEscape(bool atEnd);
  Outcome decodeCsi(std::size_t start, bool withAlt);
  Outcome finishCsi(Outcome outcome, std::size_t start, bool atEnd);
  Outcome decodeSs3(std::size_t start, bool withAlt, bool atEnd);
  Outcome decodeCharacter(std::size_t start, bool withAlt, bool atEnd);
  Outcome takeEightBitMeta(std::size_t start);
  void emitAscii(unsigned char byte, bool withAlt);
  void skipDroppedSequence();
  Outcome takePastedBytes();
  void emitKey(RawKey key, bool withAlt);
  void emit(TerminalEvent::Type type);
  void consume(std::size_t count) { pending_.drop(count); }

  PendingBytes pending_;
  std::deque<TerminalEvent> ready_;
  bool discarding_ = false;  // within the rest of an overlong sequence
  bool inPaste_ = false;     // between the paste's start and end sequences
  bool pasteTooLong_ = false;
  std::string pasted_;
  bool kittyKeys_ = false;
};

}  // namespace lyra
