#pragma once
#include <memory>
#include <string>

#include "platform/TempFile.h"
#include "platform/printer/Printer.h"

namespace lyra {

// A job kept as a file of its own (a PDF): written to a hidden file beside
// `path` and renamed over it once it is whole, so the path holds either the
// older file or the complete new one. Failures are the file system's error
// kinds.
class DocumentFilePrinter : public Printer {
 public:
  // `path` is taken as it stands now, against the current directory.
  explicit DocumentFilePrinter(const std::string& path);

  void beginJob(const std::string& title) override;
  void send(std::string_view bytes) override;
  void endJob() override;
  void abandonJob() noexcept override { temp_.reset(); }
  std::string jobLocation() const override { return path_; }

 private:
  std::string path_;  // absolute
  std::string directory_;  // the folder of path_, with a trailing separator
  std::unique_ptr<TempFile> temp_;
  unsigned tempFilesMade_ = 0;
};

}  // namespace lyra
