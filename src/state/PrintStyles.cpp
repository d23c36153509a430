/*
 * Finds an answer by exact comparison in a fixed table and copies the row's style and codes into
 * the settings.
 */
#include "state/PrintStyles.h"

#include <array>

#include "state/Settings.h"

namespace lyra {

namespace {

// The escape literals are split because E and 4 are hex digits, which \x1b would otherwise take
// into itself.
constexpr std::array<PrintStyle, 7> kPrintStyles{{
    {"STANDARD", "STANDARD", ""},
    {"S", "STANDARD", ""},
    {"BOLDFACE", "BOLDFACE", "\x1b" "E"},
    {"BOLD", "BOLDFACE", "\x1b" "E"},
    {"B", "BOLDFACE", "\x1b" "E"},
    {"ITALICS", "ITALICS", "\x1b" "4"},
    {"I", "ITALICS", "\x1b" "4"},
}};

}  // namespace

const PrintStyle* findPrintStyle(std::string_view upperCasedAnswer) {
  for (const PrintStyle& style : kPrintStyles)
    if (style.answer == upperCasedAnswer) return &style;
  return nullptr;
}

void applyPrintStyle(Settings& settings, const PrintStyle& style) {
  settings.printStyle = style.style;
  settings.printCodes = style.codes;
}

}  // namespace lyra
