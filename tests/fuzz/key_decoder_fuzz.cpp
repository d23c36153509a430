// Any bytes a terminal may send, decoded into key presses.
//
// The first byte chooses how the rest arrives: in pieces of 1 to 8 bytes
// (bits 0-2), with the Esc timeout after some pieces (bit 3). Decoding
// must let go of whatever it holds at the timeout and give only keys a PC
// keyboard can press. Without timeouts, the events must not depend on
// where the pieces were cut.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/Unicode.h"
#include "platform/terminal/KeyDecoder.h"

namespace {

using lyra::TerminalEvent;

void checkEvent(const TerminalEvent& event) {
  if (event.type != TerminalEvent::Type::Key) {
    if (event.key.character != 0 || event.key.scan != 0 || event.withAlt) __builtin_trap();
    return;
  }
  // No character and scan code 0 is no key: it would read as an extended key
  // nobody can press.
  if (event.key.character == 0 && event.key.scan == 0) __builtin_trap();
  if (event.key.character != 0 && event.key.scan != 0) __builtin_trap();
  // A character key is a control key or a character that takes one cell
  // (or an accent for the one before it): nothing else reaches the screens.
  const char32_t c = event.key.character;
  if (c >= 32 && !lyra::unicode::takesOneCell(c) && !lyra::unicode::isCombiningMark(c)) __builtin_trap();
}

void drain(lyra::KeyDecoder& decoder, std::vector<TerminalEvent>& events) {
  while (std::optional<TerminalEvent> event = decoder.next()) {
    checkEvent(*event);
    events.push_back(*event);
  }
}

// After the timeout nothing is left waiting.
void timeOut(lyra::KeyDecoder& decoder, std::vector<TerminalEvent>& events) {
  decoder.flushIncomplete();
  drain(decoder, events);
  if (decoder.incomplete()) __builtin_trap();
}

std::vector<TerminalEvent> decodeInPieces(std::string_view bytes, std::size_t pieceLength,
                                          bool timeouts) {
  lyra::KeyDecoder decoder;
  std::vector<TerminalEvent> events;
  std::size_t piece = 0;
  while (!bytes.empty()) {
    std::size_t length = std::min(bytes.size(), pieceLength);
    decoder.feed(bytes.substr(0, length));
    bytes.remove_prefix(length);
    drain(decoder, events);
    if (timeouts && ++piece % 3 == 0) timeOut(decoder, events);
  }
  timeOut(decoder, events);
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t pieceLength = (data[0] & 7) + 1;
  const bool timeouts = (data[0] & 8) != 0;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<TerminalEvent> inPieces = decodeInPieces(bytes, pieceLength, timeouts);
  if (!timeouts && inPieces != decodeInPieces(bytes, bytes.size() + 1, false)) __builtin_trap();
  return 0;
}
