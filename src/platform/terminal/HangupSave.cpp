#include "platform/terminal/HangupSave.h"

#include <unistd.h>

#include <cstdlib>

#include "state/ErrorKind.h"

namespace lyra {

namespace {

constexpr const char* kWorkFile = "WORKFILE";

bool poemHasText(const PoemBuffer& poem) {
  for (int k = 1; k <= poem.lineCount; ++k) {
    if (poem.lineAt(k).find_first_not_of(U' ') != PoemLine::npos) return true;
  }
  return false;
}

bool tryWrite(const WorkFileWriter& writeWorkFile, const std::string& name) {
  try {
    writeWorkFile(name);
    return true;
  } catch (const ProgramError&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string saveWorkFileOnHangup(const PoemBuffer& poem, const FileSystem& files,
                                 const WorkFileWriter& writeWorkFile,
                                 const std::vector<std::string>& fallbackDirs) {
  if (!poemHasText(poem)) return {};
  if (tryWrite(writeWorkFile, kWorkFile)) return std::string(kWorkFile) + ".POM";
  // Poem files are only ever written by bare name in the current
  // directory, so each fallback is made the current directory in turn. The
  // program ends right after this, so where it is left does not matter.
  for (const std::string& dir : fallbackDirs) {
    if (dir.empty() || ::chdir(dir.c_str()) != 0) continue;
    if (!tryWrite(writeWorkFile, kWorkFile)) continue;
    return files.withTrailingSeparator(dir) + kWorkFile + ".POM";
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
