// Bytes taken as an update package go through the unpacker into one folder;
// whatever they hold, nothing may land outside that folder and no link may
// appear inside it. One scratch root (in memory where the system has
// /dev/shm) serves every input; a watch on it tells whether an input made
// anything there, and only then is it walked and emptied.
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/updater/PackageUnpacker.h"

namespace fs = std::filesystem;

namespace {

fs::path scratchRoot() {
  std::error_code error;
  fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "update-package-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

struct Scratch {
  fs::path root = scratchRoot();
  fs::path folder = root / "vntmp";
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  Scratch() {
    if (watch < 0 || inotify_add_watch(watch, root.c_str(), IN_CREATE | IN_MOVED_TO) < 0) std::abort();
  }
  ~Scratch() {
    ::close(watch);
    std::error_code error;
    fs::remove_all(root, error);
  }
  // True when something appeared in the root since the last call.
  bool touched() {
    alignas(inotify_event) char events[4096];
    bool any = false;
    while (::read(watch, events, sizeof events) > 0) any = true;
    return any;
  }
};

[[noreturn]] void fail(const char* what, const fs::path& path) {
  std::fprintf(stderr, "%s: %s\n", what, path.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  // Small enough that no input writes much, large enough to reach every refusal.
  platform::UnpackLimits limits;
  limits.maxEntries = 64;
  limits.maxEntryBytes = 64 << 10;
  limits.maxTotalBytes = 256 << 10;
  std::string_view package(reinterpret_cast<const char*>(data), size);
  auto refused = platform::unpackPackage(package, scratch.folder.string(), limits);
  if (!scratch.touched()) return 0;

  for (const auto& entry : fs::directory_iterator(scratch.root)) {
    if (entry.path() != scratch.folder) fail("written outside the folder", entry.path());
  }
  std::error_code error;
  if (!fs::exists(scratch.folder, error)) return 0;
  for (auto it = fs::recursive_directory_iterator(scratch.folder); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->is_symlink() || (!it->is_regular_file() && !it->is_directory()))
      fail("special file unpacked", it->path());
    if (refused && !it->is_directory()) fail("refused package left a file", it->path());
  }
  fs::remove_all(scratch.folder, error);
  return 0;
}
