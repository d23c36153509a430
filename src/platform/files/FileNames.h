#pragma once
#include <string>
#include <string_view>

#include "console/AsciiCase.h"

namespace lyra {

// A name the program may open by itself in the current directory, in UTF-8:
// a base of 1 to 8 characters and, after one period, an extension of 1 to
// 3. Both are made of letters (of any script, each taking one cell), the
// digits 0 to 9 and the special characters ()[]@#$%^&!-_'~, the set the
// bad-file-name screen lists. Nothing else is accepted, least of all a path
// separator, so that no typed name reaches outside the directory.
bool isPlainFileName(std::string_view name);

// A typed poem name as the program keeps it: upper-cased by the rules of
// Unicode (a to z as ever, and the letters of every other script), in UTF-8.
std::string poemNameOf(std::u32string_view typed);

// Raises kind 64 (bad file name) unless the name is plain.
void requirePlainFileName(std::string_view name);

// Equal when they differ only in the case of their letters.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lyra
