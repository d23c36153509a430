#pragma once
#include <string>
#include <string_view>

#include "core/AsciiCase.h"

namespace lyra {

// A name the program may open by itself in the current directory: a base of
// 1 to 8 characters and, after one period, an extension of 1 to 3. Both are
// made of letters, digits and the special characters ()[]@#$%^&!-_'~, the
// set the bad-file-name screen lists. Nothing else is accepted, least of all
// a path separator, so that no typed name reaches outside the directory.
bool isPlainFileName(std::string_view name);

// Raises kind 64 (bad file name) unless the name is plain.
void requirePlainFileName(std::string_view name);

// Equal when they differ only in the case of the letters a to z.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace lyra
