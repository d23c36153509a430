#pragma once
// A one-line note of the spelling check or the synonyms on row 21 of the
// writing screen, below the box. It stays until the next key, which is
// left for the writing screen to act on.

#include <string>

namespace lyra {
struct Program;
}

namespace lyra::spell {

inline constexpr int kNoteRow = 21;

void showNoteUntilKey(Program& program, const std::string& note);

}  // namespace lyra::spell
