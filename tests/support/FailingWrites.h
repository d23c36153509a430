#pragma once
// A file system whose next writes fail the way a test asks, then work again.

#include <functional>
#include <string>
#include <vector>

#include "platform/files/PosixFileSystem.h"

namespace lyra::test {

class FailingWrites : public PosixFileSystem {
 public:
  explicit FailingWrites(std::function<void()> failure, int failures = 1)
      : failure_(std::move(failure)), failuresLeft_(failures) {}

  void writeRecords(const std::string& name, const std::vector<std::string>& records) override {
    if (failuresLeft_ > 0) {
      --failuresLeft_;
      failure_();
    }
    PosixFileSystem::writeRecords(name, records);
  }

 private:
  std::function<void()> failure_;
  int failuresLeft_;
};

}  // namespace lyra::test
