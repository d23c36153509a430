#pragma once
// How a poem file's bytes stand for its characters. A file of valid UTF-8
// (with or without a byte order mark) is read as UTF-8; any other file is
// read as code page 437, the character set of the PC the program was
// first written for. A poem is written back in the form it was read in,
// so an old file is saved byte for byte, until it holds a character code
// page 437 has no byte for: from then on it is written as UTF-8.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/PoemBuffer.h"

namespace lyra {

struct DecodedPoem {
  PoemEncoding encoding;
  std::vector<std::u32string> lines;
  // The first line (from 1) holding a character that takes no single cell
  // on the screen, and that character; 0 when there is none.
  std::size_t badLine = 0;
  char32_t badCharacter = 0;
};

// The records of a poem file as its characters, in composed normal form.
DecodedPoem decodePoemFile(const std::vector<std::string>& records);

// The form lines are written in by a poem that was read in `encoding`:
// that same form while it holds them, UTF-8 when it does not.
PoemEncoding encodingForWriting(std::span<const std::u32string> lines, const PoemEncoding& encoding);

// The records (without line ends) that hold lines in that form.
std::vector<std::string> encodePoemFile(std::span<const std::u32string> lines, const PoemEncoding& encoding);

}  // namespace lyra
