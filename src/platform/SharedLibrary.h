#pragma once
// Code that only one feature needs lives in a module of its own, loaded
// when that feature is first used, so that the program starts without it.

#include <memory>
#include <string>

namespace lyra {

// A module the program loads when a feature is first used.
class SharedLibrary {
 public:
  // Opens the module; nullptr with the reason in whyNot when it cannot be loaded.
  static std::unique_ptr<SharedLibrary> open(const std::string& path, std::string& whyNot);
  ~SharedLibrary();                        // dlclose
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  void* symbol(const char* name) const;    // nullptr when missing

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace lyra
