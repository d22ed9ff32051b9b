#pragma once
// Libraries opened with dlopen when first wanted instead of linked (the mixer,
// curl, the image codecs): the first name that opens, and its functions with
// their own types.

#include <dlfcn.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "support/Console.h"

namespace support {

// How a library's own references are bound when it opens.
enum class LibraryBinding {
  Usual,  // the process's libraries first, then the library's own
  // The library's own dependencies first: each of its symbols is looked up among its few
  // dependencies instead of behind every library the process loaded at start, which is most
  // of a large library's opening. Only for a library that nothing in the process interposes
  // on; a sanitizer build (whose runtime interposes the allocator and refuses such an
  // opening) binds as usual.
  OwnFirst,
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerRuntime = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kSanitizerRuntime = true;
#else
inline constexpr bool kSanitizerRuntime = false;
#endif
#else
inline constexpr bool kSanitizerRuntime = false;
#endif

// The first of `names` that opens (RTLD_NOW, local); nullptr when none does, with the
// loader's reason for the last one in `why`.
inline void* openFirstLibrary(std::initializer_list<const char*> names, std::string& why,
                              LibraryBinding binding = LibraryBinding::Usual) {
  int flags = RTLD_NOW | RTLD_LOCAL;
  if (binding == LibraryBinding::OwnFirst && !kSanitizerRuntime) flags |= RTLD_DEEPBIND;
  why = "no library name";
  for (const char* name : names) {
    if (void* library = dlopen(name, flags)) return library;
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

// The table of a library's functions, opened once: the first of `names` that opens, with every
// function `takeAll(library, table)` takes. nullptr, after one console line ("<area>: no <what>
// library: <why>" or "<area>: the <what> library lacks a function"), when it cannot be. One table
// of each type a process: call it once, for a function-local static.
template <class Table, class TakeAll>
const Table* openLibraryTable(std::initializer_list<const char*> names, const char* area, const char* what,
                              TakeAll takeAll, LibraryBinding binding = LibraryBinding::Usual) {
  std::string why;
  void* library = openFirstLibrary(names, why, binding);
  if (library == nullptr) {
    console::print(std::string(area) + ": no " + what + " library: " + why);
    return nullptr;
  }
  static Table table;
  if (!takeAll(library, table)) {
    console::print(std::string(area) + ": the " + what + " library lacks a function");
    return nullptr;  // the library stays open: a second try would fail alike
  }
  return &table;
}

}  // namespace support
