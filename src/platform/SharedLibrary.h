#pragma once
// Code the program loads only when a feature is first used, so that its
// libraries cost nothing at start-up or at rest.

#include <memory>
#include <string>

namespace lyra {

// A module the program loads when a feature is first used.
class SharedLibrary {
 public:
  // Opens the module; nullptr with the reason in whyNot when it cannot be loaded.
  static std::unique_ptr<SharedLibrary> open(const std::string& path, std::string& whyNot);
  ~SharedLibrary();                        // dlclose
  void* symbol(const char* name) const;    // nullptr when missing

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace lyra
