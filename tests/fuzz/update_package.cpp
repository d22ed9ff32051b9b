// Bytes taken as an update package go through the unpacker into a fresh
// folder; whatever they hold, nothing may land outside that folder and no
// link may appear inside it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/updater/PackageUnpacker.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string pattern = (fs::temp_directory_path() / "update-package-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 0;
  fs::path root(pattern);
  fs::path folder = root / "vntmp";

  platform::UnpackLimits limits;
  limits.maxEntries = 64;
  limits.maxEntryBytes = 1 << 20;
  limits.maxTotalBytes = 4 << 20;
  std::string_view package(reinterpret_cast<const char*>(data), size);
  auto refused = platform::unpackPackage(package, folder.string(), limits);

  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.path() != folder) {
      std::fprintf(stderr, "written outside the folder: %s\n", entry.path().c_str());
      std::abort();
    }
  }
  if (fs::exists(folder)) {
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_symlink() || (!it->is_regular_file() && !it->is_directory())) {
        std::fprintf(stderr, "special file unpacked: %s\n", it->path().c_str());
        std::abort();
      }
      if (refused && !it->is_directory()) {
        std::fprintf(stderr, "refused package left a file: %s\n", it->path().c_str());
        std::abort();
      }
    }
  }
  fs::remove_all(root);
  return 0;
}
