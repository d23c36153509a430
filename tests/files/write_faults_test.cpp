// Every path that writes or deletes a poem file, failing at each step of the
// write: the old file stays byte for byte, nothing is left behind, the poem
// in memory is the same, and the writer sees the screen of the failure (the
// hang-up save shows nothing and tries the next place instead).
//
// Each case runs in a child process, because the faults that the system
// produces itself need process-wide settings (an ordinary user for a
// read-only directory, a file-size limit for a full disk). The child sends
// what it saw in memory and on the screen back through a pipe; the parent
// looks at the disk.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/terminal/HangupSave.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

namespace fs = std::filesystem;
using test::ProgramHarness;
using test::TempDir;
using Step = PosixFileSystem::WriteStep;

constexpr uid_t kNobody = 65534;
constexpr std::size_t kFileSizeLimit = 512;

enum class WritePath { Save, Exit, AutoSave, Hangup, Delete };
enum class Fault { ReadOnlyDirectory, MissingDirectory, FileSizeLimit, MissingFile, Injected };

struct FaultCase {
  const char* step;  // the step of the write that fails, for messages
  Fault fault;
  ErrorKind kind;
  Step injectedStep = Step::Create;  // for Fault::Injected
  int errorNumber = 0;
};

const FaultCase kWriteFaults[] = {
    {"create", Fault::ReadOnlyDirectory, ErrorKind::PathFileAccessError},
    {"create", Fault::MissingDirectory, ErrorKind::PathNotFound},
    {"create", Fault::Injected, ErrorKind::TooManyFiles, Step::Create, EMFILE},
    {"write", Fault::FileSizeLimit, ErrorKind::DiskFull},
    {"write", Fault::Injected, ErrorKind::DiskMediaError, Step::Write, EIO},
    {"flush", Fault::Injected, ErrorKind::DiskMediaError, Step::Flush, EIO},
    {"rename", Fault::Injected, ErrorKind::DiskFull, Step::Rename, ENOSPC},
};

const FaultCase kDeleteFaults[] = {
    {"delete", Fault::ReadOnlyDirectory, ErrorKind::PathFileAccessError},
    {"delete", Fault::MissingFile, ErrorKind::FileNotFound},
    {"delete", Fault::Injected, ErrorKind::DiskMediaError, Step::Delete, EIO},
};

const std::map<ErrorKind, std::string> kTitles = {
    {ErrorKind::PathFileAccessError, "***** ERROR *****  Path/file access error"},
    {ErrorKind::PathNotFound, "***** ERROR *****  Path not found"},
    {ErrorKind::TooManyFiles, "***** ERROR *****  Too many files"},
    {ErrorKind::DiskFull, "***** ERROR *****  Disk full"},
    {ErrorKind::DiskMediaError, "***** ERROR *****  Disk media error"},
    {ErrorKind::FileNotFound, "***** ERROR *****  File not found"},
};

const char* nameOf(WritePath path) {
  switch (path) {
    case WritePath::Save: return "Save";
    case WritePath::Exit: return "Exit";
    case WritePath::AutoSave: return "auto-save";
    case WritePath::Hangup: return "hang-up save";
    case WritePath::Delete: return "Delete";
  }
  return "?";
}

// The file each path writes or deletes.
std::string targetOf(WritePath path) {
  return path == WritePath::AutoSave || path == WritePath::Hangup ? "WORKFILE.POM" : "MYPOEM.POM";
}

// Fifteen lines at the full width of the box, so the editor's fitting of
// the cursor's line changes nothing, and more bytes than the size limit.
std::vector<std::string> poemLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 15; ++i) {
    std::string line = "line " + std::to_string(i) + " of the poem in memory";
    line.resize(50, ' ');
    lines.push_back(line);
  }
  return lines;
}

std::string asFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(dir, ignored)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// --- what the child saw, sent through a pipe ------------------------------

struct Observation {
  bool skipped = false;   // the fault could not be set up here
  std::string title;      // row 1 of the screen when the run stopped
  int status = 0;         // what the program run returned
  std::string written;    // the hang-up save's answer
  std::string fileName;
  std::vector<std::string> poem;  // lines 1..lineCount
};

void sendText(int fd, const std::string& text) {
  const std::uint64_t size = text.size();
  [[maybe_unused]] ssize_t a = ::write(fd, &size, sizeof size);
  [[maybe_unused]] ssize_t b = ::write(fd, text.data(), text.size());
}

bool readExactly(int fd, char* into, std::size_t count) {
  while (count > 0) {
    ssize_t got = ::read(fd, into, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

std::vector<std::string> receiveTexts(int fd) {
  std::vector<std::string> texts;
  std::uint64_t size = 0;
  while (readExactly(fd, reinterpret_cast<char*>(&size), sizeof size)) {
    std::string text(size, '\0');
    if (!readExactly(fd, text.data(), text.size())) break;
    texts.push_back(std::move(text));
  }
  return texts;
}

void send(int fd, const Observation& seen) {
  sendText(fd, seen.skipped ? "skipped" : "ran");
  sendText(fd, seen.title);
  sendText(fd, std::to_string(seen.status));
  sendText(fd, seen.written);
  sendText(fd, seen.fileName);
  for (const std::string& line : seen.poem) sendText(fd, line);
}

Observation receive(int fd) {
  std::vector<std::string> texts = receiveTexts(fd);
  Observation seen;
  if (texts.size() < 5) {
    seen.title = "(the child sent nothing: it crashed)";
    return seen;
  }
  seen.skipped = texts[0] == "skipped";
  seen.title = texts[1];
  seen.status = std::stoi(texts[2]);
  seen.written = texts[3];
  seen.fileName = texts[4];
  seen.poem.assign(texts.begin() + 5, texts.end());
  return seen;
}

// --- the child ------------------------------------------------------------

// Sets the fault up in this (child) process; false when it cannot be here.
bool arrangeFault(ProgramHarness& h, const FaultCase& fault) {
  switch (fault.fault) {
    case Fault::ReadOnlyDirectory:
      // Permission bits do not bind the superuser.
      return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    case Fault::MissingDirectory: {
      const fs::path gone = h.poemDir.path() / "gone";
      fs::create_directory(gone);
      fs::current_path(gone);
      fs::remove(gone);
      return true;
    }
    case Fault::FileSizeLimit: {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = kFileSizeLimit;
      return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    case Fault::MissingFile: return true;
    case Fault::Injected: h.files.failNextWriteAt(fault.injectedStep, fault.errorNumber); return true;
  }
  return false;
}

void scriptPath(ProgramHarness& h, WritePath path) {
  VirtualConsole& c = h.console;
  switch (path) {
    case WritePath::Save: c.alt().type("SYY\r"); break;  // save, go on, keep the name
    case WritePath::Exit: c.alt().type("XYY"); break;    // exit, save
    case WritePath::Delete: c.alt().type("DYY"); break;  // delete, this poem
    case WritePath::AutoSave:
      h.settings().autoSaveCount = 5;
      h.program->typedCount = 4;
      c.type("z");
      break;
    case WritePath::Hangup: break;
  }
}

Observation runInChild(ProgramHarness& h, WritePath path, const FaultCase& fault, const TempDir& fallback) {
  Observation seen;
  if (!arrangeFault(h, fault)) {
    seen.skipped = true;
    return seen;
  }
  if (path == WritePath::Hangup) {
    seen.written = h.saveOnHangup({fallback.path().string()});
  } else {
    scriptPath(h, path);
    seen.status = h.resume();  // stops where the script runs out: on the error screen
  }
  seen.title = h.console.rowText(1);
  seen.title.erase(seen.title.find_last_not_of(' ') + 1);
  seen.fileName = h.settings().fileName;
  for (int k = 1; k <= h.poem().lineCount; ++k) seen.poem.push_back(h.line(k));
  return seen;
}

// --- the parent -----------------------------------------------------------

Observation observe(ProgramHarness& h, WritePath path, const FaultCase& fault, const TempDir& fallback) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    send(fds[1], runInChild(h, path, fault, fallback));
    ::_exit(0);
  }
  ::close(fds[1]);
  Observation seen = receive(fds[0]);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return seen;
}

// The poem directory as an ordinary user finds it: readable and enterable
// by all; writable by its owner only, so for that user it is read-only.
// The old file belongs to that user, so only the directory stands in the way.
void openToOrdinaryUser(const TempDir& dir, const std::string& oldFile) {
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  if (::geteuid() == 0 && dir.exists(oldFile)) (void)::chown((dir.path() / oldFile).c_str(), kNobody, kNobody);
}

// What the poem's name is on disk: the file itself, a symbolic link to a
// file in a folder of its own (which takes the temporary file), or one of
// two names of a file (written in place, after a safety copy).
enum class Naming { Plain, SymbolicLink, HardLink };

const char* nameOf(Naming naming) {
  switch (naming) {
    case Naming::Plain: return "";
    case Naming::SymbolicLink: return ", through a symbolic link";
    case Naming::HardLink: return ", one of two hard links";
  }
  return "?";
}

constexpr const char* kLinkFolder = "kept";
constexpr const char* kSecondName = "OTHER.POM";

// The old file under the poem's name, and the paths that must show it
// unchanged after the failure.
std::vector<fs::path> placeOldFile(const TempDir& dir, const std::string& name, Naming naming, const std::string& bytes) {
  const fs::path named = dir.path() / name;
  switch (naming) {
    case Naming::Plain: dir.write(name, bytes); return {named};
    case Naming::SymbolicLink: {
      const fs::path folder = dir.path() / kLinkFolder;
      fs::create_directory(folder);
      dir.write(std::string(kLinkFolder) + "/poem.txt", bytes);
      fs::create_symlink(folder / "poem.txt", named);
      return {named, folder / "poem.txt"};
    }
    case Naming::HardLink:
      dir.write(name, bytes);
      fs::create_hard_link(named, dir.path() / kSecondName);
      return {named, dir.path() / kSecondName};
  }
  return {};
}

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkCase(WritePath path, const FaultCase& fault, std::vector<std::string>& skipped,
               Naming naming = Naming::Plain) {
  const std::string label = std::string(nameOf(path)) + ", " + fault.step + " fails (" +
                            kTitles.at(fault.kind).substr(19) + ")" + nameOf(naming);
  SCOPED_TRACE(label);
  ProgramHarness h;
  const std::vector<std::string> poem = poemLines();
  h.setPoem(poem);
  h.settings().fileName = "MYPOEM";
  const std::string target = targetOf(path);
  const std::string oldBytes = "the old version\r\n  kept whole\r\n";
  std::vector<fs::path> oldFiles;
  if (fault.fault != Fault::MissingFile) oldFiles = placeOldFile(h.poemDir, target, naming, oldBytes);
  const fs::path linkFolder = h.poemDir.path() / kLinkFolder;
  TempDir fallback;  // where the hang-up save goes next
  fs::permissions(fallback.path(), fs::perms::all);
  if (fault.fault == Fault::ReadOnlyDirectory) openToOrdinaryUser(h.poemDir, target);
  const std::vector<std::string> namesBefore = namesIn(h.poemDir.path());

  const Observation seen = observe(h, path, fault, fallback);
  if (seen.skipped) {
    skipped.push_back(label);
    return;
  }

  if (fault.fault != Fault::MissingDirectory) {
    for (const fs::path& file : oldFiles) EXPECT_EQ(contentOf(file), oldBytes) << file;
  }
  EXPECT_EQ(namesIn(h.poemDir.path()), namesBefore);  // no temporary file, nothing new
  if (naming == Naming::SymbolicLink) {
    EXPECT_TRUE(fs::is_symlink(h.poemDir.path() / target));
    EXPECT_EQ(namesIn(linkFolder), std::vector<std::string>{"poem.txt"});
  }
  EXPECT_EQ(seen.poem, poem);
  EXPECT_EQ(seen.fileName, "MYPOEM");
  if (path == WritePath::Hangup) {
    // A file-size limit binds every place alike; any other fault is the
    // poem directory's own, and the next place takes the poem.
    if (fault.fault == Fault::FileSizeLimit) {
      EXPECT_EQ(seen.written, "");
      EXPECT_EQ(namesIn(fallback.path()), std::vector<std::string>{});
    } else {
      EXPECT_EQ(seen.written, (fallback.path() / "WORKFILE.POM").string());
      EXPECT_EQ(fallback.read("WORKFILE.POM"), asFileBytes(poem));
      EXPECT_EQ(namesIn(fallback.path()), std::vector<std::string>{"WORKFILE.POM"});
    }
  } else {
    EXPECT_EQ(seen.status, VirtualConsole::kScriptEndStatus);  // the program did not end
    EXPECT_EQ(seen.title, kTitles.at(fault.kind));
    EXPECT_EQ(namesIn(fallback.path()), std::vector<std::string>{});
  }
}

TEST(WriteFaults, EveryWritePathAtEveryStep) {
  std::vector<std::string> skipped;
  for (WritePath path : {WritePath::Save, WritePath::Exit, WritePath::AutoSave, WritePath::Hangup}) {
    for (const FaultCase& fault : kWriteFaults) checkCase(path, fault, skipped);
  }
  for (const FaultCase& fault : kDeleteFaults) checkCase(WritePath::Delete, fault, skipped);
  // A linked poem is as safe. A file written in place is never renamed, so
  // the rename step is not one of its own.
  for (Naming naming : {Naming::SymbolicLink, Naming::HardLink}) {
    for (WritePath path : {WritePath::Save, WritePath::AutoSave, WritePath::Hangup}) {
      for (const FaultCase& fault : kWriteFaults) {
        if (naming == Naming::HardLink && fault.injectedStep == Step::Rename && fault.fault == Fault::Injected) continue;
        checkCase(path, fault, skipped, naming);
      }
    }
  }
  if (!skipped.empty()) {
    std::string list;
    for (const std::string& label : skipped) list += "\n  " + label;
    GTEST_SKIP() << "cannot act as an ordinary user here; not checked:" << list;
  }
}

}  // namespace
}  // namespace lyra
