#pragma once
#include <string>

#include "state/Printer.h"

namespace lyra {

// A job kept as a file of its own (a PDF), written as poems are saved: the
// path holds either the older file or the complete new one, never a part
// (see SafeWrite.h). Failures are the file system's error kinds.
class DocumentFilePrinter : public Printer {
 public:
  // `path` is taken as it stands now, against the current directory.
  explicit DocumentFilePrinter(const std::string& path);

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override;
  std::string jobLocation() const override { return path_; }

 private:
  std::string path_;  // absolute
  std::string job_;
  bool open_ = false;
  unsigned tempNamesUsed_ = 0;
};

}  // namespace lyra
