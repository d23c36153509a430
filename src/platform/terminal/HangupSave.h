#pragma once
// Keeping the poem when the program must end without being asked: the
// terminal hung up, or the process was told to terminate.

#include <functional>
#include <string>
#include <vector>

#include "state/FileSystem.h"
#include "state/PoemBuffer.h"

namespace lyra {

// Writes the poem in memory as the automatic save does, to the bare name
// given with ".POM" in the current directory; a failure is thrown.
using WorkFileWriter = std::function<void(const std::string& name)>;

// Writes the poem through `writeWorkFile` as WORKFILE.POM in the current
// (poem) directory; if that fails, to the same name in each fallback
// directory in turn. Returns the file written, or an empty text when no
// place took it. A poem without a single character is not written: it would
// only overwrite the work file of an earlier session. Each place that
// refused the poem is added to `refusals`, when given, as "FILE: why".
std::string saveWorkFileOnHangup(const PoemBuffer& poem, const FileSystem& files,
                                 const WorkFileWriter& writeWorkFile,
                                 const std::vector<std::string>& fallbackDirs,
                                 std::vector<std::string>* refusals = nullptr);

// The exit status of a run that a signal ended when the poem could not be
// written anywhere (a signal's own status, 128 + the signal, says it was).
constexpr int kUnsavedOnSignalStatus = 3;

// The one line for standard error, once the terminal is back, that says
// the poem was lost and why.
std::string unsavedOnSignalMessage(int signal, const std::vector<std::string>& refusals);

// The home directory, then the temporary directory, as the environment names
// them (the temporary directory defaults to /tmp).
std::vector<std::string> hangupFallbackDirs();

}  // namespace lyra
