/*
 * Carries out the program's file operations with POSIX calls on the process's working directory.
 * Reading, saving and deleting a poem share one path: the name is checked, then looked up without
 * regard to case, and a spelling found on disk is the one the system call gets. Drives are letters
 * that stand for starting directories; currentDrive_ and driveDirectories_ have to change in step
 * with chdir, or a later change of drive would go to the wrong place. A save hands its bytes to
 * writeFileSafely, which calls back at its steps so that an injected fault can be raised there.
 */
#include "platform/files/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/files/Descriptor.h"
#include "platform/files/FileNames.h"
#include "platform/files/PosixPaths.h"
#include "platform/files/SafeWrite.h"
#include "platform/files/SystemErrors.h"
#include "platform/files/TempFiles.h"

namespace lyra {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

std::string homeOfCurrentUser() {
  const passwd* entry = ::getpwuid(::getuid());
  // The home comes from the user database, not from the HOME variable. No entry gives an empty
  // string, and with it no drive D.
  return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

// Only the first character counts: "d:" gives D, and a leading / gives C, whose root is the whole
// file tree. An empty name gives NUL, for which driveRoot has no directory, so changeDrive raises
// its error.
char driveLetter(const std::string& drive) {
  if (drive.empty()) return '\0';
  if (drive[0] == '/') return 'C';
  return upperCasedAscii(drive.substr(0, 1))[0];
}

// Reads the records of a file, never more than `mostBytes` of it: a file
// larger than that is judged by its size alone, before a byte is read, so
// that no file, however large (or sparse), can keep the program waiting.
// `dataFile` is the path again when the file is one of the program's own.
RecordRead readRecordsOf(const std::string& path, const RecordLimits& limits, std::uint64_t mostBytes,
                         const std::string& dataFile = {}) {
  // Non-blocking, so that a pipe or device under a poem's name cannot hang
  // the program; it is refused below as no regular file.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) raiseSystemError(errno, PathRole::ExistingFile, dataFile);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) raiseSystemError(errno, PathRole::ExistingFile, dataFile);
  if (S_ISDIR(info.st_mode)) raiseSystemError(EISDIR, PathRole::ExistingFile, dataFile);
  if (!S_ISREG(info.st_mode))
    throw ProgramError(ErrorKind::PathFileAccessError, path + " is no file", dataFile);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > mostBytes) return RecordRead::tooLargeFile(size);

  RecordParser parser(limits);
  std::string chunk(kReadChunk, '\0');
  std::uint64_t readSoFar = 0;
  for (;;) {
    ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
    // A signal that arrives before any byte is no failure; the same read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) raiseSystemError(errno, PathRole::ExistingFile, dataFile);
    if (got == 0) break;
    readSoFar += static_cast<std::uint64_t>(got);
    // A file that grows while it is read is judged by what it has become.
    if (readSoFar > mostBytes) return RecordRead::tooLargeFile(readSoFar);
    parser.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
  }
  RecordRead read = parser.finish();
  // The count of bytes really read, which can differ from what fstat said if the file changed
  // meanwhile.
  read.fileSize = readSoFar;
  return read;
}

std::string recordsAsBytes(const std::vector<std::string>& records) {
  std::size_t size = 0;
  // The 2 is for the CR and LF after each record, the last one included: "AB" and "" come to 4 + 2
  // = 6 bytes.
  for (const std::string& record : records) size += record.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& record : records) {
    bytes += record;
    bytes += "\r\n";
  }
  return bytes;
}

// The spelling on disk of an existing entry of the current directory.
std::string existingEntry(const std::string& name) {
  std::vector<std::string> spellings = spellingsOf(".", name);
  if (spellings.empty()) raiseSystemError(ENOENT, PathRole::ExistingFile);
  // The exact spelling comes first if it exists, so with both POEM.TXT and poem.txt on disk the
  // one asked for is taken.
  return spellings.front();
}

}  // namespace

PosixFileSystem::PosixFileSystem() : PosixFileSystem(homeOfCurrentUser()) {}

PosixFileSystem::PosixFileSystem(std::string homeDirectory) : homeDirectory_(std::move(homeDirectory)) {}

std::string PosixFileSystem::currentDirectory() {
  std::string buffer(4096, '\0');
  // ERANGE means the path didn't fit, so the buffer doubles from 4096 to 8192 and on; any other
  // error is raised.
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) raiseSystemError(errno, PathRole::Directory);
    buffer.resize(buffer.size() * 2);
  }
  // Drops the NUL bytes behind the path, which would otherwise count as part of the string.
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

std::string PosixFileSystem::driveRoot(char drive) const {
  if (drive == 'C') return "/";
  if (drive == 'D') return homeDirectory_;
  return {};
}

void PosixFileSystem::changeDrive(const std::string& drive) {
  const char letter = driveLetter(drive);
  const std::string root = driveRoot(letter);
  if (root.empty()) throw ProgramError(ErrorKind::DeviceUnavailable, "no drive " + drive);
  if (letter == currentDrive_) return;
  // Notes where the drive being left stands: leaving C in /tmp and coming back later leads to
  // /tmp, not to /. If getcwd fails, the drive keeps what was noted for it before.
  if (char* here = ::getcwd(nullptr, 0)) {
    driveDirectories_[currentDrive_] = here;
    std::free(here);
  }
  auto remembered = driveDirectories_.find(letter);
  const std::string directory = remembered != driveDirectories_.end() ? remembered->second : root;
  // A drive whose remembered directory has gone starts again at its root.
  if (::chdir(directory.c_str()) != 0 && ::chdir(root.c_str()) != 0)
    raiseSystemError(errno, PathRole::Directory);
  // Set only once chdir has worked, so a change that raised leaves both the drive and the working
  // directory as they were.
  currentDrive_ = letter;
}

void PosixFileSystem::changeDirectory(const std::string& path) {
  char drive = currentDrive_;
  std::string relative = path;
  // d:poems becomes drive D and the path poems; without a colon in second place the whole path
  // belongs to the current drive.
  if (path.size() >= 2 && path[1] == ':') {
    drive = driveLetter(path.substr(0, 1));
    relative = path.substr(2);
  }
  const std::string root = driveRoot(drive);
  if (root.empty()) throw ProgramError(ErrorKind::DeviceUnavailable, "no drive in " + path);
  const std::string target = resolveDirectory(root, relative);
  if (drive != currentDrive_) {
    driveDirectories_[drive] = target;  // that drive's directory, for when it is made current
    return;
  }
  if (::chdir(target.c_str()) != 0) raiseSystemError(errno, PathRole::Directory);
}

void PosixFileSystem::requireOpenableName(const std::string& name) const {
  // The match is exact, letter case included. The name may break the plain-name limits:
  // poem-collection.txt passes here although its base has 15 characters.
  if (!ownFileName_.empty() && name == ownFileName_) return;
  requirePlainFileName(name);
}

void PosixFileSystem::allowOwnFileName(const std::string& name) {
  // A slash could lead outside the current directory, and requireOpenableName lets the allowed
  // name through without another check.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    throw ProgramError(ErrorKind::BadFileName, "not a file name: " + name);
  ownFileName_ = name;
}

bool PosixFileSystem::hasEntry(const std::string& name) {
  requireOpenableName(name);
  // An entry of any type counts, so a directory of this name gives true as well.
  return !spellingsOf(".", name).empty();
}

RecordRead PosixFileSystem::readRecords(const std::string& name, const RecordLimits& limits) {
  requireOpenableName(name);
  return readRecordsOf(existingEntry(name), limits, limits.mostBytes());
}

std::vector<std::string> PosixFileSystem::readDataFile(const std::string& path,
                                                       const RecordLimits& limits) {
  // No size exceeds this cap, so a data file is read whatever its length. Its path is used as
  // given, with neither the name check nor the search by case.
  return readRecordsOf(path, limits, UINT64_MAX, path).records;
}

void PosixFileSystem::failNextWriteAt(WriteStep step, int errorNumber) {
  injectedFault_ = InjectedFault{step, errorNumber};
}

void PosixFileSystem::failIfInjected(WriteStep step) {
  if (!injectedFault_ || injectedFault_->step != step) return;
  const int errorNumber = injectedFault_->errorNumber;
  // Cleared before raising, so the fault strikes once. A fault meant for another step stays set
  // until that step is reached.
  injectedFault_.reset();
  raiseSystemError(errorNumber, step == WriteStep::Delete ? PathRole::ExistingFile : PathRole::NewFile);
}

void PosixFileSystem::writeRecords(const std::string& name, const std::vector<std::string>& records) {
  requireOpenableName(name);
  std::vector<std::string> spellings = spellingsOf(".", name);
  // Saving POEM.TXT where only poem.txt exists writes to poem.txt, so no second file appears that
  // differs just in case.
  writeFileSafely(spellings.empty() ? name : spellings.front(), recordsAsBytes(records), tempFilesMade_,
                  [this](WriteStep step) { failIfInjected(step); });
}

void PosixFileSystem::removeStaleTempFiles() { removeStaleTempFilesIn("."); }

void PosixFileSystem::removeFile(const std::string& name) {
  requireOpenableName(name);
  const std::string target = existingEntry(name);
  if (isDirectoryPath(target)) raiseSystemError(EISDIR);
  // unlink asks for write permission on the directory, not on the file, so without this test a
  // read-only file would be deleted.
  if (::access(target.c_str(), W_OK) != 0) raiseSystemError(errno);
  failIfInjected(WriteStep::Delete);
  if (::unlink(target.c_str()) != 0) raiseSystemError(errno);
}

std::string PosixFileSystem::existingFileName(const std::string& name) {
  // A name that is not plain, is absent or is a directory gives an empty string, where removeFile
  // would raise.
  if (!isPlainFileName(name)) return {};
  const std::vector<std::string> spellings = spellingsOf(".", name);
  if (spellings.empty() || isDirectoryPath(spellings.front())) return {};
  return spellings.front();
}

std::vector<DirectoryEntry> PosixFileSystem::list(const std::string& pattern) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) raiseSystemError(errno, PathRole::Directory);
  std::vector<DirectoryEntry> entries;
  while (dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // FNM_PERIOD is not set, so a pattern such as * also matches names that begin with a period.
    if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    entries.push_back({name, isDirectoryPath(name)});
  }
  // Compared in upper case, so that apple, Banana, cherry come in this order; by plain bytes
  // Banana would be first.
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return upperCasedAscii(a.name) < upperCasedAscii(b.name);
  });
  return entries;
}

long long PosixFileSystem::freeBytes() {
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) raiseSystemError(errno, PathRole::Directory);
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4096000.
  return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
}

}  // namespace lyra
