/*
 * Converts between UTF-8 and char32_t text and classifies, folds and composes characters with
 * utf8proc's tables. Several functions settle ASCII by direct comparison and call the library only
 * beyond it. composed goes out to UTF-8 and back, since utf8proc_map works on bytes, and
 * composedPair is built on it.
 */
#include "console/Unicode.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "console/Cp437.h"

namespace lyra::unicode {

namespace {

// A char32_t can hold surrogates and values that would turn negative in utf8proc's signed type, so
// the category and case lookups below test this first.
bool isScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

utf8proc_category_t categoryOf(char32_t c) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

}  // namespace

// The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3 A9, from
// 0xE9 >> 6 = 3 and 0xE9 & 0x3F = 0x29.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

std::optional<std::u32string> fromUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(bytes.size());
  while (left > 0) {
    if (*at < 0x80) {  // the common case, without the library call
      out.push_back(*at++);
      --left;
      continue;
    }
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(at, left, &c);
    // One broken sequence rejects the whole text, which fromUtf8OrCp437 relies on to choose the
    // encoding.
    if (used <= 0 || c < 0) return std::nullopt;
    out.push_back(static_cast<char32_t>(c));
    at += used;
    left -= used;
  }
  return out;
}

std::u32string fromUtf8Counting(std::string_view bytes, std::size_t& broken) {
  std::u32string out;
  out.reserve(bytes.size());
  const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(bytes.size());
  while (left > 0) {
    if (*at < 0x80) {
      out.push_back(*at++);
      --left;
      continue;
    }
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(at, left, &c);
    // Going on by a single byte finds the next valid start again: E2 82 41 counts two broken bytes
    // and keeps the A. The count is added to, never reset, so the caller sets its starting value.
    if (used <= 0 || c < 0) {
      ++broken;
      ++at;
      --left;
      continue;
    }
    out.push_back(static_cast<char32_t>(c));
    at += used;
    left -= used;
  }
  return out;
}

std::u32string fromUtf8OrCp437(std::string_view bytes) {
  if (std::optional<std::u32string> text = fromUtf8(bytes)) return *text;
  return cp437::decode(bytes);
}

std::u32string composed(std::u32string_view text) {
  // Text without marks or other characters past Latin-1 is composed already.
  bool plain = true;
  for (char32_t c : text) plain = plain && c < 0x300;
  if (plain) return std::u32string(text);
  const std::string utf8 = toUtf8(text);
  utf8proc_uint8_t* result = nullptr;
  // The length is passed without UTF8PROC_NULLTERM, so a U+0000 inside the text does not end it.
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &result,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc_map allocates the result with malloc; this owner frees it on every return below, and
  // a null result after an error does no harm.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
  // A lone surrogate ends here, since the library rejects its UTF-8 form; the text then comes back
  // uncomposed.
  if (length < 0) return std::u32string(text);
  std::optional<std::u32string> back =
      fromUtf8(std::string_view(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length)));
  return back ? *back : std::u32string(text);
}

bool takesOneCell(char32_t c) {
  if (!isScalarValue(c)) return false;
  if (c >= 0x20 && c < 0x7F) return true;
  switch (categoryOf(c)) {
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
      return false;
    default:
      // The width test drops what the categories let through, such as wide ideographs, which take
      // two cells.
      return utf8proc_charwidth(static_cast<utf8proc_int32_t>(c)) == 1;
  }
}

bool isCombiningMark(char32_t c) {
  if (c < 0x300 || !isScalarValue(c)) return false;  // the first marks begin at U+0300
  const utf8proc_category_t category = categoryOf(c);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
         category == UTF8PROC_CATEGORY_ME;
}

// With e and U+0301 the result is the single U+00E9; a pair with no composed form stays two
// characters long and gives nothing.
std::optional<char32_t> composedPair(char32_t base, char32_t mark) {
  const char32_t pair[2] = {base, mark};
  const std::u32string result = composed(std::u32string_view(pair, 2));
  if (result.size() == 1) return result[0];
  return std::nullopt;
}

std::u32string caseFolded(char32_t c) {
  if (c < 0x80) return std::u32string(1, c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  if (!isScalarValue(c)) return std::u32string(1, c);
  utf8proc_int32_t folded[8];
  int boundClass = 0;
  const utf8proc_ssize_t length = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), folded, 8,
                                                          UTF8PROC_CASEFOLD, &boundClass);
  // utf8proc returns the length it needs even when that exceeds the buffer, so a value above 8
  // must not be used to read folded. One character can give several: U+00DF folds to "ss".
  if (length <= 0 || length > 8) return std::u32string(1, c);
  std::u32string out;
  for (utf8proc_ssize_t i = 0; i < length; ++i) out.push_back(static_cast<char32_t>(folded[i]));
  return out;
}

bool isLetter(char32_t c) {
  if (!isScalarValue(c)) return false;
  const utf8proc_category_t category = categoryOf(c);
  // The five letter categories, LU to LO, are consecutive in utf8proc's enumeration, so a range
  // test covers them.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

char32_t upperCase(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
  if (!isScalarValue(c)) return c;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

// Each character maps to exactly one, so the length and the cell positions stay the same, unlike
// with caseFolded.
std::u32string upperCased(std::u32string_view text) {
  std::u32string out(text);
  for (char32_t& c : out) c = upperCase(c);
  return out;
}

}  // namespace lyra::unicode
