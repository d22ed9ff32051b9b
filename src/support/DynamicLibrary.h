#pragma once
// Libraries opened with dlopen when first wanted instead of linked (the mixer,
// curl, the image codecs): the first name that opens, and its functions with
// their own types.

#include <dlfcn.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace support {

// The first of `names` that opens (RTLD_NOW, local); nullptr when none does, with the
// loader's reason for the last one in `why`.
inline void* openFirstLibrary(std::initializer_list<const char*> names, std::string& why) {
  why = "no library name";
  for (const char* name : names) {
    if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
    const char* error = dlerror();
    why = error != nullptr ? error : name;
  }
  return nullptr;
}

// Sets `function` to the library's `name`; false when the library has no such symbol.
template <class Function>
bool takeSymbol(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);  // an object pointer to a function pointer
  return symbol != nullptr;
}

}  // namespace support
