/*
 * Picks the settings file's path, reads the file whole, hands its text to parseSettingsFile and
 * then settles the paths in the result that start from the home folder. A SettingsFileChoice
 * carries the path from the choosing step to the loading step, and an empty path there means no
 * file at all. Failures to read travel as the text `why` and end up as an error in the returned
 * content, so the caller gets a content object either way.
 */
#include "app/SettingsFileLoader.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace lyra {

namespace {

constexpr const char* kSettingsFileInConfig = "/lyraform/lyraformrc";

// The whole file, or nothing when it does not exist; a failure sets `why`.
std::optional<std::string> readWholeFile(const std::string& path, std::string& why) {
  // Non-blocking, so that a pipe under the file's name cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // ENOENT leaves `why` empty, which is how loadSettingsFile tells an absent file from an
  // unreadable one. A missing folder along the path gives ENOENT too.
  if (fd < 0) {
    if (errno != ENOENT) why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  // Asked of the open descriptor, not of the path, so the answer concerns the same file that is
  // read below.
  if (::fstat(fd, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? "is a folder, not a settings file" : "is no regular file";
  } else {
    char chunk[4096];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      // A read interrupted by a signal is tried again. A result of 0 is the end of the file; after
      // an error the text gathered so far is dropped, because `why` is then set.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) why = std::strerror(errno);
      if (got <= 0) break;
      text.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

void resolvePoemFolder(SettingsFileContent& content, const std::string& path, const std::string& home) {
  std::string& folder = content.values.poemFolder;
  if (folder.empty()) return;
  const auto fail = [&](const std::string& what) {
    content.addError(path, content.poemFolderLine, "poem-folder: " + what);
  };
  if (folder.front() == '~') {
    if (home.empty()) return fail("there is no home folder for ~");
    // With home "/home/w", "~/poems" becomes "/home/w/poems". The value is rewritten in place
    // before the stat, so error texts show the expanded path.
    folder = home + folder.substr(1);
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return fail(folder + ": " + std::strerror(errno));
  if (!S_ISDIR(info.st_mode)) fail(folder + " is no folder");
}

}  // namespace

SettingsFileChoice chooseSettingsFile(const CommandLine& options, const char* xdgConfigHome,
                                      const std::string& home) {
  if (options.noSettingsFile) return {};
  if (options.settingsFile) return {*options.settingsFile, true};
  if (xdgConfigHome && xdgConfigHome[0] == '/') return {std::string(xdgConfigHome) + kSettingsFileInConfig, false};
  if (home.empty()) return {};
  return {home + "/.config" + kSettingsFileInConfig, false};
}

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

SettingsFileContent loadSettingsFile(const SettingsFileChoice& choice, const std::string& home) {
  if (choice.path.empty()) return {};
  std::string why;
  std::optional<std::string> text = readWholeFile(choice.path, why);
  if (!text) {
    SettingsFileContent none;
    if (why.empty() && choice.mustExist) why = std::strerror(ENOENT);
    if (!why.empty()) none.addError(choice.path, 0, why);
    return none;
  }
  SettingsFileContent content = parseSettingsFile(*text, choice.path);
  resolvePoemFolder(content, choice.path, home);
  // A printer path from the home folder, as the shell would give it on the
  // command line (set printer ~/prints/{name}.pdf).
  if (content.printer.starts_with("~/") && !home.empty()) content.printer = home + content.printer.substr(1);
  return content;
}

}  // namespace lyra
