#pragma once
// Unpacks a zip update package into a folder, all or nothing: every entry is
// checked first, the package is written to a staging folder beside the target,
// and only a package written in full is moved into place.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct UnpackLimits {
  std::size_t maxEntries = 20000;
  std::uint64_t maxEntryBytes = 64ull << 20;
  std::uint64_t maxTotalBytes = 512ull << 20;
  // Every entry, whatever its size, may unpack to at most this many times its
  // packed size plus `ratioSlackBytes` (a small file packs badly whatever it holds).
  std::uint64_t maxRatio = 200;
  std::uint64_t ratioSlackBytes = 4096;
};

// True when `name` is a relative path that stays inside the folder: not empty, no NUL,
// no backslash, no leading '/', no drive letter, and no empty, "." or ".." part
// (a trailing '/' marks a folder).
bool isSafeEntryName(std::string_view name);

// Unpacks `package` into `folder` (created when missing). Nothing on success; otherwise the
// reason, and the folder is as it was. Nothing is written outside `folder` except the staging
// folder beside it, which is removed before returning.
std::optional<std::string> unpackPackage(std::string_view package, const std::string& folder,
                                         const UnpackLimits& limits = {});

}  // namespace platform
