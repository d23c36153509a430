/*
 * Wraps dlopen, dlsym and dlclose in an object that owns one loaded module.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace lyra {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& path, std::string& whyNot) {
  if (path.empty()) {
    whyNot = "the module is not installed";
    return nullptr;
  }
  // RTLD_LOCAL: a module's own libraries stay out of the program's way.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = ::dlerror();
    // dlerror may return null, and a string must not be built from that.
    whyNot = error ? error : "the module cannot be loaded";
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

// open builds an object only around a handle that is not null. Pointers obtained from symbol must
// not be used after this.
SharedLibrary::~SharedLibrary() { ::dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const { return ::dlsym(handle_, name); }

}  // namespace lyra
