#pragma once
// How the writer opens the menu bar. Alt held alone shows it only where the
// terminal can tell that Alt is down; F10 and Alt with any key work on
// every terminal, so the screens that speak of the menu say so.

namespace lyra {

inline constexpr const char* kMenuKeysHint = "Menu: F10, or Alt with any key";

}  // namespace lyra
