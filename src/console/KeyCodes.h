#pragma once
// Key codes as readKey returns them: an ordinary key is its character code,
// an extended key its scan code times 256, and Alt held alone is kKeyAlt.
// A typed character beyond ASCII comes as kKeyTypedCharacter plus its
// Unicode value, well clear of those codes, so that no letter of any
// script is ever taken for a function key.

namespace lyra {

using KeyCode = int;

constexpr KeyCode kKeyTypedCharacter = 0x1000000;

constexpr KeyCode keyCodeOf(char32_t character) {
  return character < 0x80 ? static_cast<KeyCode>(character)
                          : kKeyTypedCharacter + static_cast<KeyCode>(character);
}
// A character key that places text: ASCII from the blank to the tilde, or
// any character beyond ASCII.
constexpr bool isTypedCharacter(KeyCode code) {
  return (code >= 32 && code < 127) || code >= kKeyTypedCharacter;
}
constexpr char32_t typedCharacterOf(KeyCode code) {
  return code >= kKeyTypedCharacter ? static_cast<char32_t>(code - kKeyTypedCharacter)
                                    : static_cast<char32_t>(code);
}

constexpr KeyCode kKeyBackspace = 8;
constexpr KeyCode kKeyTab = 9;
constexpr KeyCode kKeyEnter = 13;
constexpr KeyCode kKeyEsc = 27;
// The bytes of the text "56" read as one little-endian 16-bit number.
constexpr KeyCode kKeyAlt = 13877;
constexpr KeyCode kKeyF1 = 0x3B00;
constexpr KeyCode kKeyF2 = 0x3C00;
constexpr KeyCode kKeyF3 = 0x3D00;
constexpr KeyCode kKeyF4 = 0x3E00;
constexpr KeyCode kKeyF5 = 0x3F00;
constexpr KeyCode kKeyF6 = 0x4000;
constexpr KeyCode kKeyF7 = 0x4100;
// The menu bar's key on every terminal, beside Alt.
constexpr KeyCode kKeyF10 = 0x4400;
constexpr KeyCode kKeyHome = 0x4700;
constexpr KeyCode kKeyUp = 0x4800;
constexpr KeyCode kKeyPgUp = 0x4900;
constexpr KeyCode kKeyLeft = 0x4B00;
constexpr KeyCode kKeyRight = 0x4D00;
constexpr KeyCode kKeyEnd = 0x4F00;
constexpr KeyCode kKeyDown = 0x5000;
constexpr KeyCode kKeyPgDn = 0x5100;
constexpr KeyCode kKeyIns = 0x5200;
constexpr KeyCode kKeyDel = 0x5300;
constexpr KeyCode kKeyCtrlLeft = 0x7300;
constexpr KeyCode kKeyCtrlRight = 0x7400;
// Keys a PC keyboard reports only through its shift state; the terminal
// tells them apart, and they take codes of their own here.
constexpr KeyCode kKeyShiftUp = 0xB000;
constexpr KeyCode kKeyShiftDown = 0xB100;
constexpr KeyCode kKeyShiftPgUp = 0xB200;
constexpr KeyCode kKeyShiftPgDn = 0xB300;
// Text pasted into the terminal, as one event: the console device holds
// its text until it is taken (ConsoleDevice::takePastedText).
constexpr KeyCode kKeyPaste = 0xBF00;

// Control keys the writing screen uses (raw mode delivers them as their
// control codes).
constexpr KeyCode kKeyCtrlB = 2;
constexpr KeyCode kKeyCtrlC = 3;
constexpr KeyCode kKeyCtrlF = 6;
constexpr KeyCode kKeyCtrlG = 7;
constexpr KeyCode kKeyCtrlJ = 10;
constexpr KeyCode kKeyCtrlK = 11;
constexpr KeyCode kKeyCtrlP = 16;
constexpr KeyCode kKeyCtrlR = 18;
constexpr KeyCode kKeyCtrlV = 22;
constexpr KeyCode kKeyCtrlW = 23;  // the counts of the poem
constexpr KeyCode kKeyCtrlX = 24;
constexpr KeyCode kKeyCtrlY = 25;
constexpr KeyCode kKeyCtrlZ = 26;

// Scan codes of the keys the terminal decoder produces beyond the table
// above (F6..F12, Shift-Tab).
namespace scan {
constexpr int kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40, kF7 = 0x41,
              kF8 = 0x42, kF9 = 0x43, kF10 = 0x44, kF11 = 0x85, kF12 = 0x86;
constexpr int kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D, kEnd = 0x4F,
              kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53, kCtrlLeft = 0x73,
              kCtrlRight = 0x74, kShiftTab = 0x0F;
constexpr int kShiftUp = 0xB0, kShiftDown = 0xB1, kShiftPgUp = 0xB2, kShiftPgDn = 0xB3, kPaste = 0xBF;
}  // namespace scan

}  // namespace lyra
