#pragma once
// Runs one screen function of the program on a harness with the keys the
// test scripted, the way the menu would call it.

#include <functional>

#include "core/ErrorKind.h"
#include "support/ProgramHarness.h"

namespace lyra::test {

enum class Ended { Returned, ScriptRanOut, Failed };

struct CommandOutcome {
  Ended ended = Ended::Returned;
  ErrorKind kind = ErrorKind::IllegalFunctionCall;  // when Failed
};

inline CommandOutcome runCommand(ProgramHarness& h, const std::function<void(Program&)>& command) {
  try {
    command(*h.program);
    return {Ended::Returned};
  } catch (const ProgramStop&) {
    return {Ended::ScriptRanOut};
  } catch (const ProgramError& error) {
    return {Ended::Failed, error.kind()};
  }
}

}  // namespace lyra::test
