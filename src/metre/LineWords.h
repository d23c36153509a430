#pragma once
// The words of a line of verse as the scansion takes them: runs of letters
// and apostrophes, with where each stands in the line. The line is a plain
// single-byte text (ASCII with the Latin-1 letters); the screen converts
// the poem's line to it in one place.

#include <string>
#include <string_view>
#include <vector>

namespace lyra::metre {

struct LineWord {
  int column = 0;          // 0-based position of the word's first character
  std::string text;        // as written, apostrophes included
  std::string folded;      // lower case, accents taken off ("belovèd": "beloved")
  bool soundedEd = false;  // written with -èd: the ending is its own syllable
};

std::vector<LineWord> wordsOf(std::string_view line);

// Whether the Latin-1 byte is a letter.
bool isLetter(unsigned char c);

}  // namespace lyra::metre
