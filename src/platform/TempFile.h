#pragma once
#include <string>
#include <string_view>

namespace lyra {

// A new hidden file beside the one it is to replace. Unless committed, it
// is removed when it goes out of scope, so a failed write leaves nothing
// behind. Failures are raised as the error kinds of a new file.
class TempFile {
 public:
  // `directory` is where the file is made ("" for the current directory,
  // otherwise ending in a separator); `namesUsed` makes each name of this
  // process new.
  TempFile(int mode, unsigned& namesUsed, const std::string& directory = {});
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& name() const { return name_; }
  int fd() const { return fd_; }

  void writeAll(std::string_view bytes);
  void close();
  void commit() { committed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace lyra
