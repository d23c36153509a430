#pragma once
// The program's own temporary files. Each is hidden and named after the
// process that made it, .lyraform-PID-N.tmp, so that what a save cut short
// by a kill left behind can be told from every other file and removed once
// that process has gone.

#include <string>
#include <string_view>

namespace lyra {

// The end of a temporary file's name: a file being made to replace another,
// or the safety copy of a file being rewritten in place (which the clean-up
// never touches: after a kill it may hold the only whole copy of a poem).
inline constexpr std::string_view kTempSuffix = ".tmp";
inline constexpr std::string_view kSafetyCopySuffix = ".safe";

// A new file in `directory` under a name no other file has. Unless
// committed, it is removed when it goes out of scope, so a failed save
// leaves nothing behind. Creating it fails as creating any file does.
class TempFile {
 public:
  TempFile(const std::string& directory, std::string_view suffix, int mode, unsigned& namesUsed);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }
  int fd() const { return fd_; }

  void writeAll(const std::string& bytes);
  void close();
  void commit() { committed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

// Removes from `directory` the temporary files (.tmp) of processes that no
// longer run. This process's own count among them: it writes one file at a
// time and has none under way while this runs, so any of its name is left
// from an earlier process that had the same number. Nothing else is touched,
// and nothing is raised: a file that cannot be removed stays.
void removeStaleTempFilesIn(const std::string& directory);

}  // namespace lyra
