#include "platform/terminal/HangupSave.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/ControlEscapes.h"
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

// The program is on its way out and nothing may stop that: a failure here
// only moves on to the next place, and says why.
bool tryWrite(const WorkFileWriter& writeWorkFile, const std::string& place, std::vector<std::string>* refusals) {
  try {
    writeWorkFile(kWorkFile);
    return true;
  } catch (const std::exception& error) {
    if (refusals) refusals->push_back(place + ": " + error.what());
    return false;
  }
}

// The current directory, for naming the first place tried.
std::string currentDirectory() {
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return "the poem folder";
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

}  // namespace

std::string saveWorkFileOnHangup(const PoemBuffer& poem, const FileSystem& files,
                                 const WorkFileWriter& writeWorkFile,
                                 const std::vector<std::string>& fallbackDirs,
                                 std::vector<std::string>* refusals) {
  if (!poemHasText(poem)) return {};
  const std::string workFile = std::string(kWorkFile) + ".POM";
  std::vector<std::string> tried = {files.withTrailingSeparator(currentDirectory()) + workFile};
  if (tryWrite(writeWorkFile, tried.front(), refusals)) return workFile;
  // Poem files are only ever written by bare name in the current
  // directory, so each fallback is made the current directory in turn. The
  // program ends right after this, so where it is left does not matter.
  for (const std::string& dir : fallbackDirs) {
    if (dir.empty()) continue;
    const std::string place = files.withTrailingSeparator(dir) + workFile;
    if (std::find(tried.begin(), tried.end(), place) != tried.end()) continue;  // the poem folder again
    tried.push_back(place);
    if (::chdir(dir.c_str()) != 0) {
      if (refusals) refusals->push_back(place + ": " + std::strerror(errno));
      continue;
    }
    if (tryWrite(writeWorkFile, place, refusals)) return place;
  }
  return {};
}

std::string unsavedOnSignalMessage(int signal, const std::vector<std::string>& refusals) {
  std::string text = "lyraform: ended by signal " + std::to_string(signal);
  if (const char* name = ::strsignal(signal)) text += std::string(" (") + name + ")";
  text += "; the poem could not be saved anywhere";
  for (std::size_t k = 0; k < refusals.size(); ++k) text += (k == 0 ? ": " : "; ") + refusals[k];
  return escapeControls(text);
}

std::vector<std::string> hangupFallbackDirs() {
  std::vector<std::string> dirs;
  if (const char* home = std::getenv("HOME")) dirs.emplace_back(home);
  const char* temp = std::getenv("TMPDIR");
  dirs.emplace_back(temp && *temp ? temp : "/tmp");
  return dirs;
}

}  // namespace lyra
