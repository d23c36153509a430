#include "platform/terminal/HangupSave.h"

#include <unistd.h>

#include <cstdlib>

#include "core/Program.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

constexpr const char* kWorkFile = "WORKFILE";

bool poemHasText(const Program& program) {
  for (int k = 1; k <= program.poem.lineCount; ++k) {
    if (program.poem.lineAt(k).find_first_not_of(U' ') != PoemLine::npos) return true;
  }
  return false;
}

bool tryWrite(Program& program, const std::string& name) {
  try {
    writePoemFile(program, name);
    return true;
  } catch (const ProgramError&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string saveWorkFileOnHangup(Program& program, const std::vector<std::string>& fallbackDirs) {
  if (!poemHasText(program)) return {};
  if (tryWrite(program, kWorkFile)) return std::string(kWorkFile) + ".POM";
  // Poem files are only ever written by bare name in the current
  // directory, so each fallback is made the current directory in turn. The
  // program ends right after this, so where it is left does not matter.
  for (const std::string& dir : fallbackDirs) {
    if (dir.empty() || ::chdir(dir.c_str()) != 0) continue;
    if (!tryWrite(program, kWorkFile)) continue;
    return program.files.withTrailingSeparator(dir) + kWorkFile + ".POM";
  }
  return {};
}

std::vector<std::string> hangupFallbackDirs() {
  std::vector<std::string> dirs;
  if (const char* home = std::getenv("HOME")) dirs.emplace_back(home);
  const char* temp = std::getenv("TMPDIR");
  dirs.emplace_back(temp && *temp ? temp : "/tmp");
  return dirs;
}

}  // namespace lyra
