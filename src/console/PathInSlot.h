#pragma once
// Showing a folder's path in a place of fixed width on a screen. Paths on
// this system are often longer than any place the screens have for them;
// rather than run over the texts beside them or wrap onto the next row, a
// path too long for its slot is shortened there. The value itself is never
// changed, only the way it is shown.

#include <string>
#include <string_view>

namespace lyra {

// The path as it fits `width` columns: unchanged when it fits; otherwise
// with the home folder written as "~", and when that is still too long,
// with its middle given up to "..." so that it fills the slot exactly,
// keeping its start and more of its end (where the folder's own name is).
std::string pathInSlot(std::string_view path, std::string_view home, int width);

// A path with a file name after it: the name is always shown whole, and
// the path gets the columns that are left.
std::string pathAndNameInSlot(std::string_view path, std::string_view name, std::string_view home, int width);

}  // namespace lyra
