// The terminal's input decoder: key sequences of xterm, VT and the kitty
// protocol, UTF-8 text, and the waiting Esc.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "platform/terminal/KeyDecoder.h"

namespace lyra {
namespace {

using Type = TerminalEvent::Type;

// A plain character as the decoder should report it: scan code 0, because a key carries either a
// character or a scan code in these tables.
TerminalEvent key(char32_t character, bool alt = false) { return {Type::Key, RawKey{character, 0}, alt}; }
// A key that has no character: character 0 and the PC scan code, narrowed to the single byte that
// RawKey holds.
TerminalEvent ext(int scanCode, bool alt = false) {
  return {Type::Key, RawKey{0, static_cast<std::uint8_t>(scanCode)}, alt};
}
// Events with no key data, such as AltPress or Refused. The key stays zeroed, so a decoder that
// leaves a stray character in one fails the comparison.
TerminalEvent event(Type type) { return {type, {}, false}; }

// Decodes the bytes as one read. The kitty switch has to come before feed, because the same bytes
// can mean another key under that protocol. With flush on, whatever still waits for more input is
// settled at once, as if the wait had run out; that is how a lone Esc gets out.
std::vector<TerminalEvent> decodeAll(const std::string& bytes, bool flush = true, bool kitty = false) {
  KeyDecoder decoder;
  if (kitty) decoder.useKittyKeys();
  decoder.feed(bytes);
  if (flush) decoder.flushIncomplete();
  std::vector<TerminalEvent> out;
  while (auto e = decoder.next()) out.push_back(*e);
  return out;
}

// Events are compared as text, so a failed check prints both lists and also catches a wrong count
// or order. The pasted text is added only when there is some; an empty paste is told apart by its
// type alone.
std::string describe(const std::vector<TerminalEvent>& events) {
  std::string text;
  for (const auto& e : events)
    text += "{" + std::to_string(static_cast<int>(e.type)) + "," + std::to_string(static_cast<unsigned>(e.key.character)) + "," +
            std::to_string(e.key.scan) + (e.withAlt ? ",alt" : "") + (e.text.empty() ? "" : ",\"" + e.text + "\"") +
            "}";
  return text;
}

// One row of a table: the raw bytes and every event they must give, in order. An empty list means
// the bytes are swallowed without a trace.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<TerminalEvent> expected;
};

TEST(KeyDecoder, SequencesGiveThePcKeys) {
  // The second parameter is 1 plus the modifier bits, with shift 1, alt 2 and ctrl 4. So 1;5D is 5
  // - 1 = 4, ctrl with left, and 5;2~ is shift with page up. Dropped sequences must go whole: in
  // the 99~q row only the q may come out, with no digits typed before it.
  const std::vector<Case> cases = {
      {"letter", "a", {key('a')}},
      {"enter", "\r", {key(13)}},
      {"tab", "\t", {key(9)}},
      {"delete byte is backspace", "\x7f", {key(8)}},
      {"ctrl-h is backspace", "\x08", {key(8)}},
      {"ctrl-z stays a control code", "\x1a", {key(26)}},
      {"F1 ss3", "\x1bOP", {ext(scan::kF1)}},
      {"F4 ss3", "\x1bOS", {ext(scan::kF4)}},
      {"F1 linux console", "\x1b[[A", {ext(scan::kF1)}},
      {"F5 linux console", "\x1b[[E", {ext(scan::kF5)}},
      {"F5", "\x1b[15~", {ext(scan::kF5)}},
      {"F6", "\x1b[17~", {ext(scan::kF6)}},
      {"F10", "\x1b[21~", {ext(scan::kF10)}},
      {"F11", "\x1b[23~", {ext(scan::kF11)}},
      {"F12", "\x1b[24~", {ext(scan::kF12)}},
      {"F2 vt220", "\x1b[12~", {ext(scan::kF2)}},
      {"up", "\x1b[A", {ext(scan::kUp)}},
      {"down ss3", "\x1bOB", {ext(scan::kDown)}},
      {"right", "\x1b[C", {ext(scan::kRight)}},
      {"left", "\x1b[D", {ext(scan::kLeft)}},
      {"home", "\x1b[H", {ext(scan::kHome)}},
      {"home vt", "\x1b[1~", {ext(scan::kHome)}},
      {"end", "\x1b[F", {ext(scan::kEnd)}},
      {"end rxvt", "\x1b[8~", {ext(scan::kEnd)}},
      {"page up", "\x1b[5~", {ext(scan::kPgUp)}},
      {"page down", "\x1b[6~", {ext(scan::kPgDn)}},
      {"insert", "\x1b[2~", {ext(scan::kIns)}},
      {"delete", "\x1b[3~", {ext(scan::kDel)}},
      {"ctrl-left", "\x1b[1;5D", {ext(scan::kCtrlLeft)}},
      {"ctrl-right", "\x1b[1;5C", {ext(scan::kCtrlRight)}},
      {"shift-tab", "\x1b[Z", {ext(scan::kShiftTab)}},
      {"shift-up marks lines", "\x1b[1;2A", {ext(scan::kShiftUp)}},
      {"shift-down", "\x1b[1;2B", {ext(scan::kShiftDown)}},
      {"shift-page up", "\x1b[5;2~", {ext(scan::kShiftPgUp)}},
      {"shift-page down", "\x1b[6;2~", {ext(scan::kShiftPgDn)}},
      {"keypad enter", "\x1bOM", {key(13)}},
      {"two keys in one read", "\x1b[Ax", {ext(scan::kUp), key('x')}},
      {"unknown sequence is dropped", "\x1b[99~q", {key('q')}},
      {"mouse report is dropped", "\x1b[<0;10;5M", {}},
      {"focus report is dropped", "\x1b[I", {}},
      {"cursor report is not F3", "\x1b[12;40R", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
}

TEST(KeyDecoder, AltModifiedKeysSayAlt) {
  // Alt arrives in two ways: an Esc before the key, or bit 2 in the modifier. Modifier 7 is 1 + 2
  // + 4, so the key is ctrl-left and Alt is reported beside it. In the 27;3;108~ form the modifier
  // comes second and the character third: 108 is l.
  const std::vector<Case> cases = {
      {"esc-prefixed letter", "\x1bl", {key('l', true)}},
      {"esc-prefixed capital", "\x1bX", {key('X', true)}},
      {"alt-up by modifier 3", "\x1b[1;3A", {ext(scan::kUp, true)}},
      {"alt-F5 by modifier 3", "\x1b[15;3~", {ext(scan::kF5, true)}},
      {"ctrl-alt-left has alt", "\x1b[1;7D", {ext(scan::kCtrlLeft, true)}},
      {"esc esc sequence", "\x1b\x1b[A", {ext(scan::kUp, true)}},
      {"alt with a non-ASCII letter", "\x1b\xc3\xa9", {key(U'\u00E9', true)}},
      {"xterm other-keys form", "\x1b[27;3;108~", {key('l', true)}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
}

// st's keys without keypad-transmit mode, and the keypad in application
// mode; the kitty protocol's bare CSI P stays F1.
TEST(KeyDecoder, StFormsAndTheApplicationKeypad) {
  // Parameters decide here: CSI P alone is Delete but 1;2P is F1, and K or J alone is End while 2J
  // is Home and 2K is Delete. A change to how a missing parameter is read would mix these up.
  const std::vector<Case> cases = {
      {"st delete", "\x1b[P", {ext(scan::kDel)}},
      {"st insert", "\x1b[4h", {ext(scan::kIns)}},
      {"st shift-end", "\x1b[K", {ext(scan::kEnd)}},
      {"st ctrl-end", "\x1b[J", {ext(scan::kEnd)}},
      {"st shift-home", "\x1b[2J", {ext(scan::kHome)}},
      {"st shift-delete", "\x1b[2K", {ext(scan::kDel)}},
      {"st delete with keypad mode", "\x1b[3~", {ext(scan::kDel)}},
      {"shift-F1 stays F1", "\x1b[1;2P", {ext(scan::kF1)}},
      {"other modes are no key", "\x1b[20h", {}},
      {"application cursor up", "\x1bOA", {ext(scan::kUp)}},
      {"application home", "\x1bOH", {ext(scan::kHome)}},
      {"keypad digits", "\x1bOp\x1bOy", {key('0'), key('9')}},
      {"keypad signs", "\x1bOk\x1bOm\x1bOn\x1bOj\x1bOo", {key('+'), key('-'), key('.'), key('*'), key('/')}},
      {"keypad enter", "\x1bOM", {key(13)}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
  // The same three bytes as the st delete row, now with kitty keys on.
  EXPECT_EQ(describe(decodeAll("\x1b[P", true, true)), describe({ext(scan::kF1)}));
}

TEST(KeyDecoder, KittyProtocolEvents) {
  // The fields are key code; modifier:event; text. Event 1 is a press, 2 a repeat and 3 a release,
  // and a missing event counts as a press. The text wins over the key code, so 108;2;76 gives L;
  // without text, shift alone turns 97 into A. Only Alt reports its release, since its holding
  // matters; other releases are dropped, or each key would act twice.
  const std::vector<Case> cases = {
      {"left alt press", "\x1b[57443;3u", {event(Type::AltPress)}},
      {"right alt press", "\x1b[57449;3:1u", {event(Type::AltPress)}},
      {"alt repeat is still held", "\x1b[57443;3:2u", {event(Type::AltPress)}},
      {"left alt release", "\x1b[57443;1:3u", {event(Type::AltRelease)}},
      {"shift press is nothing", "\x1b[57441;2u", {}},
      {"letter with text", "\x1b[108;1;108u", {key('l')}},
      {"shifted letter text", "\x1b[108;2;76u", {key('L')}},
      {"letter without text", "\x1b[97u", {key('a')}},
      {"shift without text", "\x1b[97;2u", {key('A')}},
      {"alt-l", "\x1b[108;3u", {key('l', true)}},
      {"key release is dropped", "\x1b[108;1:3u", {}},
      {"enter", "\x1b[13u", {key(13)}},
      {"tab", "\x1b[9u", {key(9)}},
      {"shift-tab", "\x1b[9;2u", {ext(scan::kShiftTab)}},
      {"backspace", "\x1b[127u", {key(8)}},
      {"escape", "\x1b[27u", {key(27)}},
      {"ctrl-a", "\x1b[97;5u", {key(1)}},
      {"F1 press", "\x1b[P", {ext(scan::kF1)}},
      {"F1 release dropped", "\x1b[1;1:3P", {}},
      {"F3 kitty form", "\x1b[13~", {ext(scan::kF3)}},
      {"arrow release dropped", "\x1b[1;1:3A", {}},
      {"keypad left", "\x1b[57417u", {ext(scan::kLeft)}},
      {"keypad enter", "\x1b[57414u", {key(13)}},
      {"text in a cyrillic layout", "\x1b[1078;1;1078u", {key(U'\u0436')}},
      {"wide text is refused", "\x1b[20013;1;20013u", {event(Type::Refused)}},
      {"caps lock is nothing", "\x1b[57358u", {}},
      {"protocol reply", "\x1b[?27u", {event(Type::KittyReply)}},
      {"device attributes reply", "\x1b[?62;22c", {event(Type::DeviceReply)}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes, true, true)), describe(c.expected)) << c.name;
}

// Every character that takes one cell is a key of its own; an accent that
// combines comes through for the reader to join to the letter before it.
TEST(KeyDecoder, Utf8TextComesThroughAsItsCharacters) {
  // The bytes join into one code point: E2 95 90 is 0x2000 + 0x540 + 0x10 = U+2550. A character
  // that cannot be shown in one cell gives a single Refused, not one for each byte. The surrogate
  // row is the same: its three bytes are well shaped, so they must not fall apart into Alt keys.
  const std::vector<Case> cases = {
      {"e acute", "\xc3\xa9", {key(U'\u00E9')}},
      {"pound sign", "\xc2\xa3", {key(U'\u00A3')}},
      {"box rule", "\xe2\x95\x90", {key(U'\u2550')}},
      {"no-break space", "\xc2\xa0", {key(U'\u00A0')}},
      {"polish l with stroke", "\xc5\x82", {key(U'\u0142')}},
      {"greek and cyrillic", "\xce\xbb\xd0\x96", {key(U'\u03BB'), key(U'\u0416')}},
      {"em dash and curly quotes", "\xe2\x80\x94\xe2\x80\x9c\xe2\x80\x9d",
       {key(U'\u2014'), key(U'\u201C'), key(U'\u201D')}},
      {"euro sign", "\xe2\x82\xac", {key(U'\u20AC')}},
      {"smiley glyph is not ctrl-a", "\xe2\x98\xba", {key(U'\u263A')}},
      {"combining accent", "e\xcc\x81", {key('e'), key(U'\u0301')}},
      {"chinese is wide", "\xe4\xb8\xad", {event(Type::Refused)}},
      {"emoji is wide", "\xf0\x9f\x98\x80", {event(Type::Refused)}},
      {"zero-width joiner", "\xe2\x80\x8d", {event(Type::Refused)}},
      {"C1 control", "\xc2\x85", {event(Type::Refused)}},
      {"surrogate", "\xed\xa0\x80", {event(Type::Refused)}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
}

// A terminal that sets the eighth bit for Alt sends bytes that are no
// UTF-8; each is Alt with its low seven bits. Valid UTF-8 stays a letter.
TEST(KeyDecoder, EightBitMetaBytesAreAltKeys) {
  // The low seven bits name the key: 0xED & 0x7F is 0x6D, m, and 0xFF gives 0x7F, which is
  // backspace. A lead byte counts as Alt only if no continuation byte follows it; E2 95 has one,
  // so it is a character cut short. Literals such as "\xe1" "b" are split because a hex escape
  // would take the b as another digit.
  const std::vector<Case> cases = {
      {"alt-m as a lone lead byte", "\xed", {key('m', true)}},
      {"alt-x", "\xf8", {key('x', true)}},
      {"alt-space as a stray continuation byte", "\xa0", {key(' ', true)}},
      {"alt-a before a letter", "\xe1" "b", {key('a', true), key('b')}},
      {"alt-c before another meta byte", "\xe3\xed", {key('c', true), key('m', true)}},
      {"invalid lead byte", "\xc0\xaf", {key('@', true), key('/', true)}},
      {"alt-backspace", "\xff", {key(8, true)}},
      {"alt-enter", "\x8d", {key(13, true)}},
      {"alt with nul is nothing", "\x80" "a", {key('a')}},
      {"utf-8 i acute stays a letter", "\xc3\xad", {key(U'\u00ED')}},
      {"character cut short", "\xe2\x95", {event(Type::Refused)}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
}

// One decoder takes all the reads, so this checks the state kept between them. Nothing may come
// out early: a key given for the Esc alone could not be taken back when the rest arrives.
TEST(KeyDecoder, EscWaitsForTheRestOfASequence) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.incomplete());
  EXPECT_FALSE(decoder.next());
  decoder.feed("[1;5");
  // Parameters without a final byte are still a start, not a key.
  EXPECT_TRUE(decoder.incomplete());
  EXPECT_FALSE(decoder.next());
  decoder.feed("C");
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(describe({*decoder.next()}), describe({ext(scan::kCtrlRight)}));

  // A character split across reads waits too.
  decoder.feed("\xe2\x95");
  // With the next byte, E2 95 97 makes U+2557. Had the first two been given up here, the last
  // would arrive as a stray byte and read as an Alt key.
  EXPECT_FALSE(decoder.next());
  decoder.feed("\x97");
  EXPECT_EQ(describe({*decoder.next()}), describe({key(U'\u2557')}));
}

TEST(KeyDecoder, LoneEscAndUnfinishedStartsAfterTheWait) {
  // What the flush makes of a start depends on how far it got. Esc alone is the Esc key and Esc
  // with one more byte is Alt with that byte, but once a parameter has arrived nobody typed it by
  // hand, so the last case gives nothing.
  EXPECT_EQ(describe(decodeAll("\x1b")), describe({key(27)}));
  EXPECT_EQ(describe(decodeAll("\x1b\x1b")), describe({key(27, true)}));
  EXPECT_EQ(describe(decodeAll("\x1bO")), describe({key('O', true)}));
  EXPECT_EQ(describe(decodeAll("\x1b[")), describe({key('[', true)}));
  EXPECT_EQ(describe(decodeAll("\x1b[1;")), describe({}));
}

TEST(KeyDecoder, EndlessSequenceIsDroppedNotHeld) {
  KeyDecoder decoder;
  // 500 digits and no final byte: without a limit the decoder would store them for as long as they
  // kept coming.
  decoder.feed("\x1b[" + std::string(500, '1'));
  EXPECT_FALSE(decoder.next());
  // The wait for the rest of it runs out; then nothing is held.
  decoder.flushIncomplete();
  EXPECT_FALSE(decoder.incomplete());
  decoder.feed("z");
  ASSERT_TRUE(decoder.next());
  // Huge numbers do not overflow into a key.
  EXPECT_EQ(describe(decodeAll("\x1b[99999999999999999999~")), describe({}));
  // Twenty nines are more than 64 bits hold. Before ~ the number names no key and is dropped;
  // before u it stands for a character, so it is refused instead of wrapping round into some valid
  // one.
  EXPECT_EQ(describe(decodeAll("\x1b[99999999999999999999u")), describe({event(Type::Refused)}));
}

// Takes the text by value and moves it into the event, whose key stays zeroed.
TerminalEvent paste(std::string text) { return {Type::Paste, {}, false, std::move(text)}; }

TEST(KeyDecoder, BracketedPasteIsOneEventWithItsText) {
  // Between the 200~ and 201~ marks nothing is decoded, and line ends stay as sent. In the second
  // row an Esc stands right before the end mark: the search must start again at the second Esc,
  // and the first one belongs to the text.
  const std::vector<Case> cases = {
      {"lines and keys after", "\x1b[200~one\r\ntwo\x1b[201~x", {paste("one\r\ntwo"), key('x')}},
      {"sequences inside are text", "\x1b[200~a\x1b[Ab\x1b\x1b[201~", {paste("a\x1b[Ab\x1b")}},
      {"UTF-8 and controls as sent", "\x1b[200~\xC3\xA9\t\x01\x1b[201~", {paste("\xC3\xA9\t\x01")}},
      {"an empty paste", "\x1b[200~\x1b[201~", {paste("")}},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(decodeAll(c.bytes)), describe(c.expected)) << c.name;
}

TEST(KeyDecoder, PasteWaitsForItsEndAcrossReads) {
  KeyDecoder decoder;
  // The read ends inside the end mark. Those four bytes may be neither given as text nor lost,
  // because the next read may complete the mark.
  decoder.feed("\x1b[200~abc\x1b[20");
  EXPECT_FALSE(decoder.next());
  // Not an Esc waiting for its sequence: the wait for a lone Esc does not
  // cut a slow paste short.
  EXPECT_FALSE(decoder.incomplete());
  decoder.flushIncomplete();
  EXPECT_FALSE(decoder.next());
  decoder.feed("1~z");
  // The calls stand in a braced list, which C++ evaluates from left to right, so the paste is
  // taken before the z.
  EXPECT_EQ(describe({*decoder.next(), *decoder.next()}), describe({paste("abc"), key('z')}));
}

TEST(KeyDecoder, PasteTooLongIsRefusedWhole) {
  KeyDecoder decoder;
  decoder.feed("\x1b[200~");
  const std::string block(1 << 20, 'a');
  // The loop stops only when the bytes fed exceed kLongestPaste, whatever its value. No read may
  // give an event, not even the one that passes the limit: the refusal waits for the end mark, so
  // the rest of the paste is not taken for typing.
  for (std::size_t fed = 0; fed <= KeyDecoder::kLongestPaste; fed += block.size()) {
    decoder.feed(block);
    EXPECT_FALSE(decoder.next());
  }
  decoder.feed("\x1b[201~q");
  // One Refused stands for the whole paste, and the q after the mark is an ordinary key again.
  EXPECT_EQ(describe({*decoder.next(), *decoder.next()}), describe({event(Type::Refused), key('q')}));
}

}  // namespace
}  // namespace lyra
