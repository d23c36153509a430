#include "console/OptionPanel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "console/AsciiCase.h"
#include "console/Console.h"
#include "state/ErrorKind.h"
#include "state/Settings.h"

namespace lyra {

void openPanel(Console& c, const Settings& settings, int top, int left, int bottom, int right) {
  c.clearScreen();
  c.setColors(settings.lineColor, settings.backColor);
  c.drawBox(top, left, bottom, right);
  c.setColors(settings.textColor, settings.backColor);
}

namespace {

bool isIgnoredInNumber(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

bool isDecimalDigit(char ch) { return ch >= '0' && ch <= '9'; }


// The value of a digit in the given base, or -1 when it is none.
int digitValue(char ch, int base) {
  int value = -1;
  if (isDecimalDigit(ch)) value = ch - '0';
  else if (upperAscii(ch) >= 'A' && upperAscii(ch) <= 'F') value = upperAscii(ch) - 'A' + 10;
  return value < base ? value : -1;
}

// "&H1F", "&O17", "&17": a whole number in base 16 or 8. Accumulating in a
// double keeps a long row of digits from overflowing; the value only grows.
double basedValue(const std::string& text) {
  std::size_t pos = 1;
  int base = 8;
  if (pos < text.size() && upperAscii(text[pos]) == 'H') {
    base = 16;
    ++pos;
  } else if (pos < text.size() && upperAscii(text[pos]) == 'O') {
    ++pos;
  } else if (pos >= text.size() || !isDecimalDigit(text[pos])) {
    return 0;
  }
  double value = 0;
  for (; pos < text.size() && digitValue(text[pos], base) >= 0; ++pos)
    value = value * base + digitValue(text[pos], base);
  return value;
}

// The longest beginning of text that reads as a decimal number, written the
// way from_chars takes it (D exponents as E, no leading plus). Empty when
// the text holds no mantissa digit.
std::string decimalToken(const std::string& text, bool& exponentNegative) {
  std::string token;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') token.push_back('-');
    ++pos;
  }
  bool anyDigit = false;
  for (; pos < text.size() && isDecimalDigit(text[pos]); ++pos, anyDigit = true) token.push_back(text[pos]);
  if (pos < text.size() && text[pos] == '.') {
    token.push_back('.');
    for (++pos; pos < text.size() && isDecimalDigit(text[pos]); ++pos, anyDigit = true)
      token.push_back(text[pos]);
  }
  if (!anyDigit) return {};
  exponentNegative = false;
  if (pos < text.size() && (upperAscii(text[pos]) == 'E' || upperAscii(text[pos]) == 'D')) {
    std::string exponent = "e";
    std::size_t at = pos + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      exponentNegative = text[at] == '-';
      if (exponentNegative) exponent.push_back('-');
      ++at;
    }
    bool anyExponentDigit = false;
    for (; at < text.size() && isDecimalDigit(text[at]); ++at, anyExponentDigit = true)
      exponent.push_back(text[at]);
    // An exponent letter without digits adds nothing: '1e' reads as 1.
    if (anyExponentDigit) token += exponent;
  }
  return token;
}

double decimalValue(const std::string& text) {
  bool exponentNegative = false;
  const std::string token = decimalToken(text, exponentNegative);
  if (token.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large reads as infinite, so that every bound rejects it and
    // roundEven reports the overflow; too small is zero.
    const bool negative = token.front() == '-';
    if (exponentNegative) return negative ? -0.0 : 0.0;
    const double huge = std::numeric_limits<double>::infinity();
    return negative ? -huge : huge;
  }
  return value;
}

}  // namespace

double entryValue(std::string_view text) {
  std::string compact;
  for (char ch : text)
    if (!isIgnoredInNumber(ch)) compact.push_back(ch);
  if (!compact.empty() && compact.front() == '&') return basedValue(compact);
  return decimalValue(compact);
}

int roundEven(double value) {
  // Worked out by hand rather than with the floating-point rounding mode,
  // which some other code could have changed.
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (!(whole >= -32768 && whole <= 32767)) throw ProgramError(ErrorKind::Overflow);
  return static_cast<int>(whole);
}

}  // namespace lyra
