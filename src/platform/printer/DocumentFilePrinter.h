#pragma once
#include <string>

#include "state/Printer.h"

namespace lyra {

// A job kept as a file of its own (a PDF), written as poems are saved: the
// path holds either the older file or the complete new one, never a part
// (see SafeWrite.h). Failures are the file system's error kinds.
// The path may hold "{name}" (JobPath.h).
enum class PathFolder {
  AtStart,  // a relative path is taken against the current directory now
  AtJob,    // against the current directory of each job (the poem folder)
};

class DocumentFilePrinter : public Printer {
 public:
  explicit DocumentFilePrinter(const std::string& path, PathFolder folder = PathFolder::AtStart);

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override;
  // The last job's file; before any job, the path as given.
  std::string jobLocation() const override { return jobPath_; }

 private:
  std::string path_;     // absolute, unless it is taken at each job
  std::string jobPath_;  // absolute
  std::string job_;
  bool open_ = false;
  unsigned tempNamesUsed_ = 0;
};

}  // namespace lyra
