#pragma once
// The publisher's version record: the game version and the resource packages
// that bring the client from one resource version to the next.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The highest resource version a record may name; a version read is clamped
// to 0 .. this, so that it always converts to the stored integer.
inline constexpr double kMaxResVersion = 2147483647.0;

struct PackageEntry {
  double version = 0;  // the resource version the package brings the client to (clamped)
  double pass = 0;     // 0: to be applied; anything else: passed over
  double size = 0;     // kilobytes
  std::string url;     // the package's folder below the partner path
};

struct VersionRecordAnswer {
  std::string game_version;
  std::vector<PackageEntry> res_version;  // in the order received
};

// The record in `body`; nothing when it is not JSON, not an object, lacks a text
// `game_version` or a list `res_version`, or an entry is not an object with numeric
// `version`, `pass` and `size` (0 to 1e9 kilobytes) and a text `url`. Versions
// are clamped to 0 .. kMaxResVersion.
std::optional<VersionRecordAnswer> readVersionRecord(std::string_view body);

}  // namespace client
