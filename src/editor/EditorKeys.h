#pragma once
#include "console/KeyCodes.h"

namespace lyra {

struct Program;

// Acts on one key read by the writing screen's loop.
void handleEditorKey(Program& program, KeyCode key);

// After the error screen of a failed automatic save: the writer's place
// back as it was, and the key that started the save placed as it would have
// been. Does nothing when no save was cut short.
void resumeInterruptedTyping(Program& program);

}  // namespace lyra
