#pragma once
// Marking whole lines: Shift with Up, Down, PgUp or PgDn moves the cursor
// as the plain key does and marks every line from where the marking began
// to the cursor's line. Esc or any other key unmarks them (Ctrl-X and
// Ctrl-C take them first). Ctrl-K begins marking at the cursor's line for
// terminals that send no Shift with those keys: the plain keys then mark.

#include <optional>

#include "console/KeyCodes.h"

namespace lyra {

struct Program;

// The plain key whose movement a marking key makes; nothing for any other.
std::optional<KeyCode> movementOfMarkingKey(const Program& program, KeyCode key);

// Marking begins at the cursor's line unless it has begun already.
void startMarking(Program& program);
// Ctrl-K.
void startMarkingWithPlainKeys(Program& program);

}  // namespace lyra
