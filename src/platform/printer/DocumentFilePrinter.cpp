#include "platform/printer/DocumentFilePrinter.h"

#include <filesystem>

#include "platform/files/SafeWrite.h"
#include "state/ErrorKind.h"

namespace lyra {

DocumentFilePrinter::DocumentFilePrinter(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  path_ = absolute.empty() ? path : absolute.lexically_normal().string();
}

void DocumentFilePrinter::beginJob(const std::string&) {
  job_.clear();
  open_ = true;
}

void DocumentFilePrinter::send(std::string_view bytes) {
  if (!open_) throw ProgramError(ErrorKind::DeviceUnavailable, "no print job open");
  job_.append(bytes);
}

void DocumentFilePrinter::endJob() {
  if (!open_) return;
  open_ = false;
  const std::string job = std::move(job_);
  job_.clear();
  writeFileSafely(path_, job, tempNamesUsed_, [](WriteStep) {});
}

void DocumentFilePrinter::abandonJob() noexcept {
  job_.clear();
  open_ = false;
}

}  // namespace lyra
