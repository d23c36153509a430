#include "spelling/WordReplacement.h"

#include "core/Program.h"

namespace lyra::spell {

bool replaceWord(Program& program, int lineNo, WordSpan span, const PoemLine& replacement) {
  return replaceWordInLine(program.poem, lineNo, span, replacement, program.window.textWidth);
}

}  // namespace lyra::spell
