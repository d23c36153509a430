#include "platform/terminal/KeyDecoder.h"

#include <algorithm>
#include <vector>

#include "console/KeyCodes.h"
#include "console/Unicode.h"

namespace lyra {

namespace {

constexpr char kEsc = '\x1b';
// A control sequence longer than this is not one any terminal sends for a
// key; it is dropped rather than held on to.
constexpr std::size_t kLongestSequence = 96;
constexpr long kLargestParameter = 0x10FFFF;

// Kitty protocol codes of the keys that have no character.
constexpr long kKittyLeftAlt = 57443;
constexpr long kKittyRightAlt = 57449;
constexpr long kKittyFirstModifier = 57441;
constexpr long kKittyLastModifier = 57454;
constexpr long kKittyKeypadEnter = 57414;
constexpr long kKittyKeypadLeft = 57417;
constexpr long kKittyKeypadDelete = 57426;
constexpr long kPrivateUseFirst = 57344;
constexpr long kPrivateUseLast = 63743;

constexpr int kEventRelease = 3;

// Bracketed paste: the terminal sends CSI 200 ~, the text, CSI 201 ~.
constexpr long kPasteStart = 200;
constexpr std::string_view kPasteEnd = "\x1b[201~";

RawKey ordinary(char32_t character) { return RawKey{character, 0}; }

// A character the terminal sent as text is a key when it takes one cell,
// or is an accent that combines with the character typed before it.
bool typable(long character) {
  if (character <= 0 || character > 0x10FFFF) return false;
  const auto c = static_cast<char32_t>(character);
  return unicode::takesOneCell(c) || unicode::isCombiningMark(c);
}
RawKey extendedKey(int scanCode) { return RawKey{0, static_cast<std::uint8_t>(scanCode)}; }

// The parameters of a control sequence: fields split by ';', each made of
// sub-fields split by ':'. A missing value reads as the given default.
struct CsiParameters {
  char marker = 0;  // '<', '=', '>' or '?' before the first field
  std::vector<std::vector<long>> fields;

  long at(std::size_t field, std::size_t sub, long fallback) const {
    if (field >= fields.size() || sub >= fields[field].size() || fields[field][sub] < 0)
      return fallback;
    return fields[field][sub];
  }
};

CsiParameters parseParameters(std::string_view text) {
  CsiParameters params;
  if (!text.empty() && text.front() >= '<' && text.front() <= '?') {
    params.marker = text.front();
    text.remove_prefix(1);
  }
  params.fields.emplace_back();
  long value = -1;
  auto finishValue = [&] {
    params.fields.back().push_back(value);
    value = -1;
  };
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value < 0 ? 0 : value;
      if (value <= kLargestParameter) value = value * 10 + (c - '0');
    } else if (c == ':') {
      finishValue();
    } else if (c == ';') {
      finishValue();
      params.fields.emplace_back();
    }
  }
  finishValue();
  return params;
}

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  int event = 1;  // 1 press, 2 repeat, 3 release
};

Modifiers modifiersOf(const CsiParameters& params) {
  const long bits = params.at(1, 0, 1) - 1;
  Modifiers mods;
  if (bits > 0) {
    mods.shift = (bits & 1) != 0;
    mods.alt = (bits & 2) != 0;
    mods.ctrl = (bits & 4) != 0;
  }
  mods.event = static_cast<int>(params.at(1, 1, 1));
  return mods;
}

// Keys of the form CSI number ~ (and the function keys of the kitty
// protocol that use it).
std::optional<RawKey> tildeKey(long number, bool shift) {
  if (shift && number == 5) return extendedKey(scan::kShiftPgUp);
  if (shift && number == 6) return extendedKey(scan::kShiftPgDn);
  switch (number) {
    case 1: case 7: return extendedKey(scan::kHome);
    case 2: return extendedKey(scan::kIns);
    case 3: return extendedKey(scan::kDel);
    case 4: case 8: return extendedKey(scan::kEnd);
    case 5: return extendedKey(scan::kPgUp);
    case 6: return extendedKey(scan::kPgDn);
    case 11: return extendedKey(scan::kF1);
    case 12: return extendedKey(scan::kF2);
    case 13: return extendedKey(scan::kF3);
    case 14: return extendedKey(scan::kF4);
    case 15: return extendedKey(scan::kF5);
    case 17: return extendedKey(scan::kF6);
    case 18: return extendedKey(scan::kF7);
    case 19: return extendedKey(scan::kF8);
    case 20: return extendedKey(scan::kF9);
    case 21: return extendedKey(scan::kF10);
    case 23: return extendedKey(scan::kF11);
    case 24: return extendedKey(scan::kF12);
    default: return std::nullopt;
  }
}

// Keys of the form CSI [1;mods] letter, and SS3 letter.
std::optional<RawKey> letterKey(char final, bool ctrl, bool shift) {
  if (shift && !ctrl && final == 'A') return extendedKey(scan::kShiftUp);
  if (shift && !ctrl && final == 'B') return extendedKey(scan::kShiftDown);
  switch (final) {
    case 'A': return extendedKey(scan::kUp);
    case 'B': return extendedKey(scan::kDown);
    case 'C': return extendedKey(ctrl ? scan::kCtrlRight : scan::kRight);
    case 'D': return extendedKey(ctrl ? scan::kCtrlLeft : scan::kLeft);
    case 'H': return extendedKey(scan::kHome);
    case 'F': return extendedKey(scan::kEnd);
    case 'P': return extendedKey(scan::kF1);
    case 'Q': return extendedKey(scan::kF2);
    case 'R': return extendedKey(scan::kF3);
    case 'S': return extendedKey(scan::kF4);
    case 'Z': return extendedKey(scan::kShiftTab);
    default: return std::nullopt;
  }
}

// st, when keypad-transmit mode is off, sends for some keys the sequences
// that edit a screen (CSI P deletes a character, CSI 4 h is insert mode):
// Delete, Insert, and with Shift or Ctrl End and Home. A terminal sends no
// such sequence for anything else.
std::optional<RawKey> stEditingKey(char final, const CsiParameters& params) {
  const long first = params.at(0, 0, 0);
  const bool bare = params.fields.size() == 1 && params.at(0, 0, -1) < 0;
  switch (final) {
    case 'P': return bare ? std::optional(extendedKey(scan::kDel)) : std::nullopt;
    case 'h': return first == 4 && params.fields.size() == 1 ? std::optional(extendedKey(scan::kIns)) : std::nullopt;
    case 'J': return first == 2 ? extendedKey(scan::kHome) : extendedKey(scan::kEnd);
    case 'K': return first == 2 ? extendedKey(scan::kDel) : extendedKey(scan::kEnd);
    default: return std::nullopt;
  }
}

// The numeric keypad in application mode (SS3 letter): its characters.
std::optional<RawKey> applicationKeypadKey(char final) {
  if (final >= 'p' && final <= 'y') return ordinary(static_cast<char32_t>('0' + (final - 'p')));
  constexpr std::string_view kLetters = "jklmnoX";
  constexpr std::string_view kCharacters = "*+,-./=";
  const std::size_t at = kLetters.find(final);
  if (at == std::string_view::npos) return std::nullopt;
  return ordinary(static_cast<char32_t>(kCharacters[at]));
}

// The keypad's cursor block of the kitty protocol, in its code order.
RawKey kittyKeypadKey(long code) {
  static constexpr int kScans[] = {scan::kLeft, scan::kRight, scan::kUp,  scan::kDown, scan::kPgUp,
                                   scan::kPgDn, scan::kHome,  scan::kEnd, scan::kIns,  scan::kDel};
  return extendedKey(kScans[code - kKittyKeypadLeft]);
}

// A key of the kitty protocol (CSI code;mods:event;text u), or of xterm's
// other-keys form (CSI 27;mods;code ~), which carries no text.
void decodeKittyKey(long code, const CsiParameters& params, const Modifiers& mods, bool withAlt,
                    bool mayCarryText, std::deque<TerminalEvent>& out) {
  auto emitKey = [&](RawKey key, bool alt) {
    out.push_back(TerminalEvent{TerminalEvent::Type::Key, key, alt});
  };
  auto emit = [&](TerminalEvent::Type type) { out.push_back(TerminalEvent{type, {}, false}); };
  const bool alt = withAlt || mods.alt;
  if (code == kKittyLeftAlt || code == kKittyRightAlt) {
    emit(mods.event == kEventRelease ? TerminalEvent::Type::AltRelease : TerminalEvent::Type::AltPress);
    return;
  }
  if (mods.event == kEventRelease || code < 0) return;
  if (code >= kKittyFirstModifier && code <= kKittyLastModifier) return;

  // The text the key produces, when the terminal sends it along.
  if (mayCarryText && params.fields.size() >= 3 && params.at(2, 0, -1) > 0) {
    for (long character : params.fields[2]) {
      if (character <= 0) continue;
      if (typable(character))
        emitKey(ordinary(static_cast<char32_t>(character)), alt);
      else
        emit(TerminalEvent::Type::Refused);
    }
    return;
  }
  switch (code) {
    case 13: emitKey(ordinary(13), alt); return;
    case 9: emitKey(mods.shift ? extendedKey(scan::kShiftTab) : ordinary(9), alt); return;
    case 8: case 127: emitKey(ordinary(8), alt); return;
    case 27: emitKey(ordinary(27), alt); return;
    default: break;
  }
  if (code == kKittyKeypadEnter) {
    emitKey(ordinary(13), alt);
    return;
  }
  if (code >= kKittyKeypadLeft && code <= kKittyKeypadDelete) {
    emitKey(kittyKeypadKey(code), alt);
    return;
  }
  if (code >= kPrivateUseFirst && code <= kPrivateUseLast) return;
  if (mods.ctrl) {
    if (code >= 'a' && code <= 'z') emitKey(ordinary(static_cast<char32_t>(code - 'a' + 1)), alt);
    else if (code >= '[' && code <= '_') emitKey(ordinary(static_cast<char32_t>(code - '[' + 27)), alt);
    return;
  }
  long character = code;
  if (mods.shift && character >= 'a' && character <= 'z') character -= 'a' - 'A';
  if (typable(character))
    emitKey(ordinary(static_cast<char32_t>(character)), alt);
  else
    emit(TerminalEvent::Type::Refused);
}

}  // namespace

void PendingBytes::append(std::string_view bytes) {
  bytes_.erase(0, start_);
  start_ = 0;
  bytes_.append(bytes);
}

void PendingBytes::drop(std::size_t count) {
  start_ += std::min(count, size());
  if (start_ == bytes_.size()) {
    bytes_.clear();
    start_ = 0;
  }
}

void KeyDecoder::feed(std::string_view bytes) { pending_.append(bytes); }

std::optional<TerminalEvent> KeyDecoder::next() {
  if (ready_.empty()) decodeAvailable(false);
  if (ready_.empty()) return std::nullopt;
  TerminalEvent event = ready_.front();
  ready_.pop_front();
  return event;
}

bool KeyDecoder::incomplete() {
  decodeAvailable(false);
  return !inPaste_ && (!pending_.empty() || discarding_);
}

void KeyDecoder::flushIncomplete() {
  decodeAvailable(true);
  // The rest of a dropped sequence would have come by now; what comes
  // later is typed.
  discarding_ = false;
}

void KeyDecoder::decodeAvailable(bool atEnd) {
  while (!pending_.empty()) {
    if (inPaste_) {
      if (takePastedBytes() == Outcome::NeedMore) return;
    } else if (discarding_) {
      skipDroppedSequence();
    } else if (decodeOne(atEnd) == Outcome::NeedMore) {
      return;
    }
  }
}

// Parameter and intermediate bytes go; the final byte goes too and ends
// the sequence, any other byte ends it and stays.
void KeyDecoder::skipDroppedSequence() {
  const unsigned char c = static_cast<unsigned char>(pending_[0]);
  if (c >= 0x20 && c <= 0x3F) {
    consume(1);
    return;
  }
  discarding_ = false;
  if (c >= 0x40 && c <= 0x7E) consume(1);
}

// Takes the text of a paste up to its end sequence; an end sequence that
// may be cut short by the read waits for its rest.
KeyDecoder::Outcome KeyDecoder::takePastedBytes() {
  const std::string_view waiting(pending_.data(), pending_.size());
  const std::size_t end = waiting.find(kPasteEnd);
  std::size_t text = end;
  if (end == std::string_view::npos) {
    text = waiting.size();
    const std::size_t esc = waiting.rfind(kEsc);
    if (esc != std::string_view::npos && waiting.size() - esc < kPasteEnd.size() &&
        kPasteEnd.starts_with(waiting.substr(esc)))
      text = esc;
  }
  if (pasted_.size() + text > kLongestPaste) pasteTooLong_ = true;
  if (!pasteTooLong_) pasted_.append(waiting.substr(0, text));
  consume(text);
  if (end == std::string_view::npos) return Outcome::NeedMore;
  consume(kPasteEnd.size());
  inPaste_ = false;
  if (pasteTooLong_)
    emit(TerminalEvent::Type::Refused);
  else
    ready_.push_back(TerminalEvent{TerminalEvent::Type::Paste, {}, false, std::move(pasted_)});
  pasted_.clear();
  pasteTooLong_ = false;
  return Outcome::Done;
}

void KeyDecoder::emitKey(RawKey key, bool withAlt) {
  ready_.push_back(TerminalEvent{TerminalEvent::Type::Key, key, withAlt});
}

void KeyDecoder::emit(TerminalEvent::Type type) { ready_.push_back(TerminalEvent{type, {}, false}); }

KeyDecoder::Outcome KeyDecoder::decodeOne(bool atEnd) {
  if (pending_[0] == kEsc) return decodeEscape(atEnd);
  return decodeCharacter(0, false, atEnd);
}

KeyDecoder::Outcome KeyDecoder::decodeEscape(bool atEnd) {
  if (pending_.size() == 1) {
    if (!atEnd) return Outcome::NeedMore;
    emitKey(ordinary(27), false);
    consume(1);
    return Outcome::Done;
  }
  const char second = pending_[1];
  if (second == '[') return finishCsi(decodeCsi(2, false), 2, atEnd);
  if (second == 'O') return decodeSs3(2, false, atEnd);
  if (second != kEsc) return decodeCharacter(1, true, atEnd);
  // Esc Esc: some terminals send Alt with a key this way.
  if (pending_.size() == 2) {
    if (!atEnd) return Outcome::NeedMore;
    emitKey(ordinary(27), true);
    consume(2);
    return Outcome::Done;
  }
  if (pending_[2] == '[') return finishCsi(decodeCsi(3, true), 3, atEnd);
  if (pending_[2] == 'O') return decodeSs3(3, true, atEnd);
  emitKey(ordinary(27), true);
  consume(2);
  return Outcome::Done;
}

// A control sequence cut short: Esc [ alone was Alt with '['; anything
// longer was a broken sequence and is dropped.
KeyDecoder::Outcome KeyDecoder::finishCsi(Outcome outcome, std::size_t start, bool atEnd) {
  if (outcome == Outcome::Done || !atEnd) return outcome;
  if (pending_.size() == start) emitKey(ordinary('['), true);
  consume(pending_.size());
  return Outcome::Done;
}

KeyDecoder::Outcome KeyDecoder::decodeSs3(std::size_t start, bool withAlt, bool atEnd) {
  if (pending_.size() <= start) {
    if (!atEnd) return Outcome::NeedMore;
    // Esc O and nothing after it: Alt with a capital O.
    emitKey(ordinary('O'), true);
    consume(start);
    return Outcome::Done;
  }
  const char final = pending_[start];
  if (final == 'M') {
    emitKey(ordinary(13), withAlt);  // the keypad's Enter
  } else if (std::optional<RawKey> key = letterKey(final, false, false)) {
    emitKey(*key, withAlt);
  } else if (std::optional<RawKey> typed = applicationKeypadKey(final)) {
    emitKey(*typed, withAlt);
  }
  consume(start + 1);
  return Outcome::Done;
}

KeyDecoder::Outcome KeyDecoder::decodeCsi(std::size_t start, bool withAlt) {
  // The Linux console's F1..F5: Esc [ [ A .. Esc [ [ E.
  if (pending_.size() > start && pending_[start] == '[') {
    if (pending_.size() == start + 1) return Outcome::NeedMore;
    const char letter = pending_[start + 1];
    if (letter >= 'A' && letter <= 'E') emitKey(extendedKey(scan::kF1 + (letter - 'A')), withAlt);
    consume(start + 2);
    return Outcome::Done;
  }
  std::size_t end = start;
  while (end < pending_.size()) {
    const unsigned char c = static_cast<unsigned char>(pending_[end]);
    if (c >= 0x40 && c <= 0x7E) break;
    if (c < 0x20 || c > 0x7E) {
      // Not a sequence after all: drop the broken start, keep the byte.
      consume(end);
      return Outcome::Done;
    }
    if (end - start == kLongestSequence) {
      // No key sends a sequence this long. It is dropped from this byte,
      // wherever the reads happened to cut it, and its rest goes too, so
      // that none of it turns up as typed text.
      consume(end);
      discarding_ = true;
      return Outcome::Done;
    }
    ++end;
  }
  if (end >= pending_.size()) return Outcome::NeedMore;
  const char final = pending_[end];
  std::string_view body(pending_.data() + start, end - start);
  const bool hasIntermediate = body.find_first_of(" !\"#$%&'()*+,-./") != std::string_view::npos;
  CsiParameters params = parseParameters(body);
  consume(end + 1);
  if (hasIntermediate) return Outcome::Done;

  if (params.marker == '?') {
    if (final == 'u') emit(TerminalEvent::Type::KittyReply);
    if (final == 'c') emit(TerminalEvent::Type::DeviceReply);
    return Outcome::Done;
  }
  if (params.marker != 0) return Outcome::Done;

  const Modifiers mods = modifiersOf(params);
  const long first = params.at(0, 0, 1);
  if (final == 'u') {
    decodeKittyKey(first, params, mods, withAlt, true, ready_);
    return Outcome::Done;
  }
  if (final == '~' && first == 27 && params.fields.size() >= 3) {
    decodeKittyKey(params.at(2, 0, -1), params, mods, withAlt, false, ready_);
    return Outcome::Done;
  }
  if (mods.event == kEventRelease) return Outcome::Done;
  if (final == '~' && first == kPasteStart) {
    inPaste_ = true;
    return Outcome::Done;
  }
  std::optional<RawKey> key;
  if (final == '~') {
    key = tildeKey(first, mods.shift);
  } else if (final == 'R' && first != 1) {
    // A cursor position report, not F3.
  } else if (std::optional<RawKey> editing = stEditingKey(final, params);
             editing && !(kittyKeys_ && final == 'P')) {
    key = editing;
  } else {
    key = letterKey(final, mods.ctrl, mods.shift);
  }
  if (key) emitKey(*key, withAlt || mods.alt);
  return Outcome::Done;
}

KeyDecoder::Outcome KeyDecoder::decodeCharacter(std::size_t start, bool withAlt, bool atEnd) {
  const unsigned char lead = static_cast<unsigned char>(pending_[start]);
  if (lead < 0x80) {
    emitAscii(lead, withAlt);
    consume(start + 1);
    return Outcome::Done;
  }
  std::size_t length = 0;
  char32_t character = 0;
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; character = lead & 0x1F; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; character = lead & 0x0F; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; character = lead & 0x07; }
  if (length == 0) return takeEightBitMeta(start);
  for (std::size_t i = 1; i < length; ++i) {
    if (start + i >= pending_.size()) {
      if (!atEnd) return Outcome::NeedMore;
      // A lead byte alone is a meta key; one with part of its character
      // after it is a character cut short.
      if (i == 1) return takeEightBitMeta(start);
      emit(TerminalEvent::Type::Refused);
      consume(start + i);
      return Outcome::Done;
    }
    const unsigned char next = static_cast<unsigned char>(pending_[start + i]);
    if ((next & 0xC0) != 0x80) return takeEightBitMeta(start);
    character = (character << 6) | (next & 0x3F);
  }
  consume(start + length);
  const bool overlong = (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
  const bool invalid = overlong || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF);
  if (!invalid && typable(static_cast<long>(character)))
    emitKey(ordinary(character), withAlt);
  else
    emit(TerminalEvent::Type::Refused);
  return Outcome::Done;
}

void KeyDecoder::emitAscii(unsigned char byte, bool withAlt) {
  if (byte == 0x7F || byte == 0x08) emitKey(ordinary(8), withAlt);
  else if (byte != 0) emitKey(ordinary(byte), withAlt);  // a NUL is no key of the editor
}

// A byte of 0x80 or above that starts no UTF-8 character comes from a
// terminal that sends Alt by setting the eighth bit of the key (8-bit
// meta): it is Alt with the key of the low seven bits. The bytes after it
// are keys of their own.
KeyDecoder::Outcome KeyDecoder::takeEightBitMeta(std::size_t start) {
  emitAscii(static_cast<unsigned char>(pending_[start]) & 0x7F, true);
  consume(start + 1);
  return Outcome::Done;
}

}  // namespace lyra
