#pragma once
#include "console/KeyCodes.h"

namespace lyra {

struct Program;

// Acts on one key read by the writing screen's loop.
void handleEditorKey(Program& program, KeyCode key);

}  // namespace lyra
