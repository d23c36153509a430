#pragma once
// The finder's one-key answers: one key press, not echoed. Alt held on its
// own is no answer here, so it does not count as a key.

namespace lyra {

class Console;

// The character of the next key press; an extended key (a function or
// cursor key) is taken whole and gives 0.
char waitForCharacter(Console& console);

}  // namespace lyra
