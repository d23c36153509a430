/*
 * Turns a poem file's records into characters and back, carrying the form they were read in.
 * Decoding tries plain ASCII, then UTF-8, then code page 437, which takes what the others refuse.
 * Before saving, encodingForWriting has to pick the form that encodePoemFile is given, since the
 * latter does not check that the form can hold the lines.
 */
#include "files/PoemEncoding.h"

#include <algorithm>
#include <string_view>

#include "console/Cp437.h"
#include "console/Unicode.h"

namespace lyra {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool plainAscii(const std::vector<std::string>& records) {
  return std::all_of(records.begin(), records.end(), [](const std::string& record) {
    return std::all_of(record.begin(), record.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  });
}

std::optional<std::vector<std::u32string>> asUtf8(const std::vector<std::string>& records) {
  std::vector<std::u32string> lines;
  lines.reserve(records.size());
  for (const std::string& record : records) {
    std::optional<std::u32string> text = unicode::fromUtf8(record);
    // One invalid record rejects the whole file as UTF-8, so a poem is never decoded in two ways.
    if (!text) return std::nullopt;
    // Composing makes "e" plus a combining accent the single character "é", which then fills one
    // column.
    lines.push_back(unicode::composed(*text));
  }
  return lines;
}

// Code page 437 shows every byte as a glyph of its own; in UTF-8 a control
// character shows nothing, and wide or zero-width ones would put the rest
// of the line out of its columns.
void findBadCharacter(DecodedPoem& poem) {
  for (std::size_t i = 0; i < poem.lines.size(); ++i) {
    for (char32_t c : poem.lines[i]) {
      // A zero character is let through, as badCharacter uses 0 for "none".
      if (c != 0 && !unicode::takesOneCell(c)) {
        poem.badLine = i + 1;
        poem.badCharacter = c;
        return;
      }
    }
  }
}

bool asciiOnly(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

DecodedPoem decodePoemFile(const std::vector<std::string>& records) {
  DecodedPoem poem;
  if (plainAscii(records)) {
    poem.encoding.form = PoemEncoding::Form::Ascii;
    for (const std::string& record : records) poem.lines.push_back(cp437::decode(record));
    return poem;
  }
  // The mark is cut from a copy, because the code page 437 fallback decodes the original records,
  // mark bytes included.
  std::vector<std::string> withoutMark = records;
  const bool marked = !records.empty() && records.front().starts_with(kByteOrderMark);
  if (marked) withoutMark.front().erase(0, kByteOrderMark.size());
  if (std::optional<std::vector<std::u32string>> lines = asUtf8(withoutMark)) {
    poem.encoding = {PoemEncoding::Form::Utf8, marked};
    poem.lines = std::move(*lines);
    findBadCharacter(poem);
    return poem;
  }
  poem.encoding.form = PoemEncoding::Form::Cp437;
  for (const std::string& record : records) poem.lines.push_back(cp437::decode(record));
  return poem;
}

PoemEncoding encodingForWriting(std::span<const std::u32string> lines, const PoemEncoding& encoding) {
  switch (encoding.form) {
    case PoemEncoding::Form::Utf8:
      return encoding;
    case PoemEncoding::Form::Ascii:
      // Plain ASCII stays so; anything beyond it is written as UTF-8, which
      // an ASCII file already is.
      for (const std::u32string& line : lines) {
        // Being in code page 437 is not enough here: "é" encodes to byte 0x82, which is beyond
        // ASCII, so the poem moves to UTF-8 without a mark.
        const std::optional<std::string> bytes = cp437::encode(line);
        if (!bytes || !asciiOnly(*bytes)) return {PoemEncoding::Form::Utf8, false};
      }
      return encoding;
    case PoemEncoding::Form::Cp437:
      for (const std::u32string& line : lines)
        if (!cp437::holds(line)) return {PoemEncoding::Form::Utf8, false};
      return encoding;
  }
  return encoding;
}

std::vector<std::string> encodePoemFile(std::span<const std::u32string> lines, const PoemEncoding& encoding) {
  std::vector<std::string> records;
  records.reserve(lines.size());
  for (const std::u32string& line : lines) {
    if (encoding.form == PoemEncoding::Form::Utf8)
      records.push_back(unicode::toUtf8(line));
    else
      records.push_back(cp437::encodeReplacing(line, '?'));
  }
  // The mark joins the first record instead of becoming one of its own, which would add a line;
  // with no records it is left out.
  if (encoding.byteOrderMark && !records.empty()) records.front().insert(0, kByteOrderMark);
  return records;
}

}  // namespace lyra
