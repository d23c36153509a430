// Hostile terminal input: whatever bytes arrive, and however the reads cut
// them, the decoder gives the same keys and holds nothing back for long.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/KeyDecoder.h"

namespace lyra {
namespace {

std::string describe(const std::vector<TerminalEvent>& events) {
  std::string text;
  for (const auto& e : events)
    text += "{" + std::to_string(static_cast<int>(e.type)) + "," + std::to_string(static_cast<unsigned>(e.key.character)) + "," +
            std::to_string(e.key.scan) + (e.withAlt ? ",alt" : "") + "}";
  return text;
}

std::vector<TerminalEvent> decodeInPieces(const std::string& bytes, std::size_t pieceLength) {
  KeyDecoder decoder;
  std::vector<TerminalEvent> events;
  for (std::size_t at = 0; at < bytes.size(); at += pieceLength) {
    decoder.feed(std::string_view(bytes).substr(at, pieceLength));
    while (auto e = decoder.next()) events.push_back(*e);
  }
  decoder.flushIncomplete();
  while (auto e = decoder.next()) events.push_back(*e);
  return events;
}

// A control sequence far longer than any key's is dropped at the same byte
// whether it came in one read or in many; what follows the dropped part
// is read as typed.
TEST(HostileTerminalInput, OverlongSequencesGiveTheSameKeysHoweverTheyArrive) {
  const std::vector<std::string> inputs{
      "\x1b[1" + std::string(40, '\'') + std::string(43, '9') + std::string(13, '\'') + "3;3;97~ab",
      "\x1b[" + std::string(200, '5') + "~xy",
      "\x1b\x1b[" + std::string(96, ';') + "A" + "\x1b[" + std::string(97, ';') + "Aq",
  };
  for (const std::string& input : inputs) {
    const std::string whole = describe(decodeInPieces(input, input.size()));
    for (std::size_t piece : {1, 3, 8, 50})
      EXPECT_EQ(describe(decodeInPieces(input, piece)), whole) << "pieces of " << piece;
  }
}

TEST(HostileTerminalInput, NothingOfAnOverlongSequenceIsTyped) {
  auto typed = [](std::vector<char> bytes) {
    std::vector<TerminalEvent> keys;
    for (char b : bytes) keys.push_back({TerminalEvent::Type::Key, RawKey{static_cast<char32_t>(b), 0}, false});
    return describe(keys);
  };
  EXPECT_EQ(describe(decodeInPieces("\x1b[" + std::string(200, '5') + "~xy", 7)), typed({'x', 'y'}));
  // The longest sequence still read as one: 96 bytes before the final.
  EXPECT_EQ(describe(decodeInPieces("\x1b[" + std::string(96, ';') + "Cq", 5)),
            describe({{TerminalEvent::Type::Key, RawKey{0, 77}, false},
                      {TerminalEvent::Type::Key, RawKey{'q', 0}, false}}));
  // A sequence that never ends is given up at the wait, and typing goes on.
  KeyDecoder decoder;
  decoder.feed("\x1b[" + std::string(300, '1'));
  EXPECT_TRUE(decoder.incomplete());
  decoder.flushIncomplete();
  decoder.feed("ab");
  std::vector<TerminalEvent> after;
  while (auto e = decoder.next()) after.push_back(*e);
  EXPECT_EQ(describe(after), typed({'a', 'b'}));
}

// A long paste read at once, cut anywhere by the reads: every
// character and key of it comes through, in order.
TEST(HostileTerminalInput, LongPasteComesThroughWhole) {
  std::string paste;
  for (int i = 0; i < 50000; ++i) paste += "ab\xc3\xa9\x1b[A";  // a, b, e acute, Up
  paste += std::string(1 << 18, 'z');
  for (std::size_t piece : {paste.size(), std::size_t{4093}}) {
    const std::vector<TerminalEvent> events = decodeInPieces(paste, piece);
    ASSERT_EQ(events.size(), 50000u * 4 + (1u << 18)) << "pieces of " << piece;
    EXPECT_EQ(describe({events[0], events[1], events[2], events[3]}),
              describe({{TerminalEvent::Type::Key, RawKey{'a', 0}, false},
                        {TerminalEvent::Type::Key, RawKey{'b', 0}, false},
                        {TerminalEvent::Type::Key, RawKey{U'é', 0}, false},
                        {TerminalEvent::Type::Key, RawKey{0, 72}, false}}));
    EXPECT_EQ(describe({events[199999], events.back()}),
              describe({{TerminalEvent::Type::Key, RawKey{0, 72}, false},
                        {TerminalEvent::Type::Key, RawKey{'z', 0}, false}}));
  }
}

}  // namespace
}  // namespace lyra
