#include "platform/printer/DocumentFilePrinter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/ErrorKind.h"
#include "platform/SystemErrors.h"

namespace lyra {

DocumentFilePrinter::DocumentFilePrinter(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  path_ = absolute.empty() ? path : absolute.lexically_normal().string();
  directory_ = std::filesystem::path(path_).parent_path().string();
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

void DocumentFilePrinter::beginJob(const std::string&) {
  temp_.reset();
  struct stat old {};
  if (::stat(path_.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) raiseSystemError(EISDIR);
  temp_ = std::make_unique<TempFile>(0666, tempFilesMade_, directory_);
}

void DocumentFilePrinter::send(std::string_view bytes) {
  if (!temp_) throw ProgramError(ErrorKind::DeviceUnavailable, "no print job open");
  temp_->writeAll(bytes);
}

void DocumentFilePrinter::endJob() {
  if (!temp_) return;
  // Whatever fails, the hidden file goes with this one.
  const std::unique_ptr<TempFile> temp = std::move(temp_);
  if (::fsync(temp->fd()) != 0) raiseSystemError(errno, PathRole::NewFile);
  temp->close();
  if (::rename(temp->name().c_str(), path_.c_str()) != 0) raiseSystemError(errno, PathRole::NewFile);
  temp->commit();
}

}  // namespace lyra
