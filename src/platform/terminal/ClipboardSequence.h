#pragma once
// Handing text to the system clipboard through the terminal: OSC 52 with
// the text in base64, for the clipboard ("c"). Terminals that keep the
// clipboard to themselves ignore it; the program never asks for it back.

#include <string>
#include <string_view>

namespace lyra {

std::string clipboardSequence(std::string_view text);

}  // namespace lyra
