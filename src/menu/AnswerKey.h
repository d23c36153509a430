#pragma once

namespace lyra {

class Console;

// Waits for one key press, without echo, for a one-key question. Gives the
// character upper-cased, or 0 for an extended key (which answers no letter).
char answerKey(Console& console);

}  // namespace lyra
