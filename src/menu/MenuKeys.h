#pragma once
// How the writer opens the menu bar. Alt held alone shows it only where the
// terminal can tell that Alt is down; F10 and Alt with any key work on
// every terminal, so the screens that speak of the menu say so.

namespace lyra {

inline constexpr const char* kMenuKeysHint = "Menu: F10, or Alt with any key";
// Inside a terminal multiplexer Alt with a key reaches the program only
// when the terminal around it sends Alt as Esc; F10 always does.
inline constexpr const char* kMenuKeysHintInMultiplexer =
    "Menu: F10. Alt with a key only if the outer terminal sends Alt as Esc.";

}  // namespace lyra
