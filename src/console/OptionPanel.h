#pragma once
#include <string_view>

namespace lyra {

class Console;
struct Settings;

// Opens a boxed option screen: a blank screen, the box in the settings'
// line colour, and their text colour set for what follows.
void openPanel(Console& console, const Settings& settings, int top, int left, int bottom, int right);

// The numeric value of a typed answer (0 when it does not begin with a
// number).
double entryValue(std::string_view text);

// The nearest integer, halves to the even one; raises kind 6 (overflow)
// outside -32768..32767.
int roundEven(double value);

}  // namespace lyra
