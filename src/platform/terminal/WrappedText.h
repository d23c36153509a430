#pragma once
#include <string>
#include <string_view>

namespace lyra {

// The text in lines of at most `width` characters broken between words
// (each but the last ended by CR LF), and no more than `height`
// lines. Only a word longer than a whole line is cut.
std::string wrappedAtWords(std::string_view text, int width, int height);

}  // namespace lyra
