#include "platform/terminal/HangupSave.h"

#include <cstdlib>

#include "core/Program.h"
#include "files/PoemFile.h"

namespace lyra {

namespace {

constexpr const char* kWorkFile = "WORKFILE";

bool poemHasText(const Program& program) {
  for (int k = 1; k <= program.poem.lineCount; ++k) {
    if (program.poem.lineAt(k).find_first_not_of(' ') != std::string::npos) return true;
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
  const std::string separator = program.files.separator();
  for (const std::string& dir : fallbackDirs) {
    if (dir.empty()) continue;
    std::string name = dir;
    if (name.size() < separator.size() || name.compare(name.size() - separator.size(), separator.size(), separator) != 0)
      name += separator;
    name += kWorkFile;
    if (tryWrite(program, name)) return name + ".POM";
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
