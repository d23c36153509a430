#pragma once
// The one way the spelling check and the synonyms change the poem: a word
// of one line replaced, as one change the writer can take back.

#include "spell/PoemWords.h"

namespace lyra {
struct Program;
}

namespace lyra::spell {

// Replaces the span of line `lineNo` with `replacement` within the writing
// width; false, and the poem unchanged, when it does not fit.
bool replaceWord(Program& program, int lineNo, WordSpan span, const PoemLine& replacement);

}  // namespace lyra::spell
