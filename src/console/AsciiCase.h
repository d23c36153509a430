#pragma once
// Case changes of the letters a to z only; every other byte, code page 437
// letters included, stays as it is.

#include <string>
#include <string_view>

namespace lyra {

inline char upperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }
inline char lowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

inline std::string upperCasedAscii(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = upperAscii(ch);
  return out;
}

inline std::string lowerCasedAscii(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = lowerAscii(ch);
  return out;
}

}  // namespace lyra
