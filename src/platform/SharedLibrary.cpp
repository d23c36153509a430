#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace lyra {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& path, std::string& whyNot) {
  // RTLD_LOCAL keeps the module's libraries out of the program's own
  // symbol lookups.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    whyNot = reason ? reason : "cannot load " + path;
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() { ::dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const { return ::dlsym(handle_, name); }

}  // namespace lyra
