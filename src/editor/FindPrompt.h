#pragma once
// The questions of find and replace, asked on row 21 of the writing
// screen: a line input with a visible cursor that takes any character that
// fits one cell.

#include <string>
#include <string_view>

namespace lyra {

struct Program;

// Asks on row 21 and blanks the row again; the answer may be empty.
std::u32string askOnNoticeRow(Program& program, std::string_view prompt);

// A one-key answer on row 21: the key upper-cased, or Esc (27).
char askKeyOnNoticeRow(Program& program, std::string_view question);

}  // namespace lyra
