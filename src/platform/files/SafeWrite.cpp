#include "platform/files/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/files/Descriptor.h"
#include "platform/files/PosixPaths.h"
#include "platform/files/SystemErrors.h"
#include "platform/files/TempFiles.h"

namespace lyra {

namespace {

constexpr int kMostLinksFollowed = 40;  // as the system itself follows at most
constexpr std::size_t kCopyChunk = 64 * 1024;

// The file a save writes, with the links on the way followed.
struct WriteTarget {
  std::string path;
  std::string directory;  // where its temporary file goes
  bool exists = false;
  struct stat info {};  // when it exists: a regular file's
};

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a symbolic link points, as a path from the current directory.
std::string linkDestination(const std::string& link) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0) raiseSystemError(errno);
    if (static_cast<std::size_t>(length) < buffer.size()) {
      std::string destination(buffer.data(), static_cast<std::size_t>(length));
      if (destination.empty()) raiseSystemError(ENOENT, PathRole::NewFile);
      if (destination.front() == '/' || link.find('/') == std::string::npos) return destination;
      return joinPath(directoryOf(link), destination);
    }
    buffer.resize(buffer.size() * 2);
  }
}

// In a folder everyone may write to and only owners may delete from (such
// as /tmp), a link is followed only when it is this user's own or the
// folder owner's, as the system does for its own opens: otherwise anyone
// could point a poem's name at another user's files.
bool mayFollow(const struct stat& link, const std::string& directory) {
  struct stat folder {};
  if (::stat(directory.c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

WriteTarget writeTargetOf(const std::string& entry) {
  std::string path = entry;
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) raiseSystemError(errno, PathRole::NewFile);
      return {path, directoryOf(path), false, {}};  // a new file (perhaps where a link points)
    }
    if (S_ISLNK(info.st_mode)) {
      if (!mayFollow(info, directoryOf(path))) raiseSystemError(EACCES);
      path = linkDestination(path);
      continue;
    }
    if (S_ISDIR(info.st_mode)) raiseSystemError(EISDIR);
    if (!S_ISREG(info.st_mode)) throw ProgramError(ErrorKind::PathFileAccessError, path + " is no file");
    // A file marked read-only stays as it is, although the directory would
    // let a new file take its place.
    if (::access(path.c_str(), W_OK) != 0) raiseSystemError(errno);
    return {path, directoryOf(path), true, info};
  }
  raiseSystemError(ELOOP);
}

// A new file can be given the old one's owner only by the superuser (or
// when it is this user's already); otherwise only writing in place keeps it.
bool mustKeepIdentity(const WriteTarget& target) {
  if (!target.exists) return false;
  const bool ownerWouldChange = target.info.st_uid != ::geteuid() && ::geteuid() != 0;
  return target.info.st_nlink > 1 || ownerWouldChange;
}

void keepOwnerAndMode(int fd, const struct stat& old) {
  // Failing to is no reason to lose the save. The owner goes first: a change
  // of owner clears the set-id bits, which the mode then puts back.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  (void)::fchmod(fd, old.st_mode & 07777);
}

// After a rename or a removal the folder itself holds the change; flushing
// it is worth trying, and its failure does not undo a save that has happened.
void flushDirectory(const std::string& directory) {
  Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

void writeAllAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t wrote = ::pwrite(fd, data, size, offset);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) raiseSystemError(errno, PathRole::NewFile);
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
    offset += wrote;
  }
}

// Copies the first `size` bytes of one file over the start of another.
void copyBytes(int from, int to, off_t size) {
  std::vector<char> chunk(kCopyChunk);
  for (off_t done = 0; done < size;) {
    const ssize_t got = ::pread(from, chunk.data(), chunk.size(), done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) raiseSystemError(errno);
    if (got == 0) break;  // the file was shorter than it said
    writeAllAt(to, chunk.data(), static_cast<std::size_t>(got), done);
    done += got;
  }
}

void syncOrRaise(int fd) {
  if (::fsync(fd) != 0) raiseSystemError(errno, PathRole::NewFile);
}

void replaceWhole(const WriteTarget& target, const std::string& bytes, unsigned& namesUsed,
                  const WriteCheckpoint& checkpoint) {
  checkpoint(WriteStep::Create);
  TempFile temp(target.directory, kTempSuffix, 0666, namesUsed);  // a new poem: 0666 less the umask
  if (target.exists) keepOwnerAndMode(temp.fd(), target.info);
  checkpoint(WriteStep::Write);
  temp.writeAll(bytes);
  checkpoint(WriteStep::Flush);
  syncOrRaise(temp.fd());
  temp.close();
  checkpoint(WriteStep::Rename);
  if (::rename(temp.path().c_str(), target.path.c_str()) != 0) raiseSystemError(errno, PathRole::NewFile);
  temp.commit();
  flushDirectory(target.directory);
}

// Puts the old text back from the safety copy; false when that failed too.
bool restoreOldText(int file, int safetyCopy, off_t oldSize) {
  try {
    copyBytes(safetyCopy, file, oldSize);
    return ::ftruncate(file, oldSize) == 0 && ::fsync(file) == 0;
  } catch (const ProgramError&) {
    return false;
  }
}

void rewriteInPlace(const WriteTarget& target, const std::string& bytes, unsigned& namesUsed,
                    const WriteCheckpoint& checkpoint) {
  Descriptor file(::open(target.path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) raiseSystemError(errno);
  struct stat now {};
  if (::fstat(file.get(), &now) != 0) raiseSystemError(errno);
  if (!S_ISREG(now.st_mode)) throw ProgramError(ErrorKind::PathFileAccessError, target.path + " is no file");

  checkpoint(WriteStep::Create);
  TempFile safetyCopy(target.directory, kSafetyCopySuffix, 0600, namesUsed);
  copyBytes(file.get(), safetyCopy.fd(), now.st_size);
  syncOrRaise(safetyCopy.fd());
  try {
    writeAllAt(file.get(), bytes.data(), bytes.size(), 0);
    checkpoint(WriteStep::Write);  // the new text is partly in: what a failure here leaves is put right
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) raiseSystemError(errno, PathRole::NewFile);
    checkpoint(WriteStep::Flush);
    syncOrRaise(file.get());
  } catch (...) {
    // The copy goes only once the old text is back; otherwise it is the one
    // whole copy left, and stays.
    if (!restoreOldText(file.get(), safetyCopy.fd(), now.st_size)) safetyCopy.commit();
    throw;
  }
  // The new text is on disk: the safety copy goes as it leaves scope.
}

}  // namespace

void writeFileSafely(const std::string& entry, const std::string& bytes, unsigned& tempNamesUsed,
                     const WriteCheckpoint& checkpoint) {
  const WriteTarget target = writeTargetOf(entry);
  removeStaleTempFilesIn(".");
  if (target.directory != ".") removeStaleTempFilesIn(target.directory);
  if (mustKeepIdentity(target)) {
    rewriteInPlace(target, bytes, tempNamesUsed, checkpoint);
    flushDirectory(target.directory);  // the safety copy's removal
  } else {
    replaceWhole(target, bytes, tempNamesUsed, checkpoint);
  }
}

}  // namespace lyra
