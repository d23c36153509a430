#pragma once
// The print styles: the word the screens show and the printer codes that
// go with it, always set together.

#include <string_view>

namespace lyra {

struct Settings;

struct PrintStyle {
  std::string_view answer;  // an accepted answer, upper case: the whole answer
  std::string_view style;
  std::string_view codes;   // emphasized "ESC E", italic "ESC 4"
};

// The style an upper-cased answer names ("B" and "BOLD" name BOLDFACE), or
// null. Nothing is trimmed: " BOLD" names no style.
const PrintStyle* findPrintStyle(std::string_view upperCasedAnswer);

// Sets printStyle and printCodes together.
void applyPrintStyle(Settings& settings, const PrintStyle& style);

}  // namespace lyra
