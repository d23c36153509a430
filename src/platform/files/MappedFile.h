#pragma once
// A whole file mapped read-only into memory, for data that is looked up in
// place (the pronunciation data). Pages are read from disk only as they are
// touched; the mapping ends with the object.

#include <string>
#include <string_view>

namespace lyra {

// Whether `path` names a regular file that can be opened for reading.
bool readableFileExists(const std::string& path);

class MappedFile {
 public:
  // Maps the program's data file at `path`; a missing or unreadable file
  // raises the kind of its system error, anything but a regular file kind
  // 75, each naming the data file.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const { return {data_, size_}; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace lyra
