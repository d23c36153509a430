/*
 * Runs one screen function on the harness's program and turns the two exceptions it expects,
 * ProgramStop and ProgramError, into a plain result a test can compare; exceptions of other types
 * pass through.
 */
#pragma once
#include <functional>

#include "state/ErrorKind.h"
#include "support/ProgramHarness.h"

namespace lyra::test {

// How a screen run on the harness ended.
enum class ScreenEnd { Returned, ScriptRanOut, Failed };

struct ScreenOutcome {
  ScreenEnd end;
  ErrorKind kind = ErrorKind::IllegalFunctionCall;  // when Failed
};

inline ScreenOutcome runScreen(ProgramHarness& h, const std::function<void(Program&)>& screen) {
  try {
    screen(*h.program);
    return {ScreenEnd::Returned};
  } catch (const ProgramStop&) {
    return {ScreenEnd::ScriptRanOut};
  } catch (const ProgramError& error) {
    return {ScreenEnd::Failed, error.kind()};
  }
}

}  // namespace lyra::test
