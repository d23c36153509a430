/*
 * Collects a print job in memory and writes it out as one file when the job ends. Until endJob the
 * disk is not touched, so abandoning a job only empties the buffer.
 */
#include "platform/printer/DocumentFilePrinter.h"

#include <filesystem>

#include "platform/files/SafeWrite.h"
#include "platform/printer/JobPath.h"
#include "state/ErrorKind.h"

namespace lyra {

namespace {

std::string absolutePath(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  // absolute gives an empty path on failure, and the path is then used as given.
  return absolute.empty() ? path : absolute.lexically_normal().string();
}

}  // namespace

DocumentFilePrinter::DocumentFilePrinter(const std::string& path, PathFolder folder)
    : path_(folder == PathFolder::AtStart ? absolutePath(path) : path), jobPath_(path_) {}

void DocumentFilePrinter::beginJob(const std::string& title) {
  // A relative path_ is resolved here, against the directory current at this moment.
  jobPath_ = absolutePath(withPoemName(path_, title));
  job_.clear();
  open_ = true;
}

void DocumentFilePrinter::send(std::string_view bytes) {
  if (!open_) throw ProgramError(ErrorKind::DeviceUnavailable, "no print job open");
  job_.append(bytes);
}

void DocumentFilePrinter::endJob() {
  if (!open_) return;
  // The job is closed and its buffer emptied before the write, so a write that throws leaves no
  // half-open job behind.
  open_ = false;
  const std::string job = std::move(job_);
  job_.clear();
  writeFileSafely(jobPath_, job, tempNamesUsed_, [](WriteStep) {});
}

void DocumentFilePrinter::abandonJob() noexcept {
  job_.clear();
  open_ = false;
}

}  // namespace lyra
