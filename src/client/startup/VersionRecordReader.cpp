/*
 * Parses the version record strictly: the answer is either complete or refused. Each package entry
 * is checked on its own, with numbers accepted as JSON numbers or as texts, and the entries keep
 * their received order. Sizes out of range are refused, while versions out of range are only
 * clamped.
 */
#include "client/startup/VersionRecordReader.h"

#include <algorithm>

#include "client/startup/NumberField.h"
#include "platform/Json.h"

namespace client {
namespace {

// Far above any real package (a terabyte); keeps the progress sums finite.
constexpr double kMaxPackageKb = 1e9;

std::optional<PackageEntry> readEntry(const platform::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto version = entry.find("version");
  auto pass = entry.find("pass");
  auto size = entry.find("size");
  auto url = entry.find("url");
  if (version == entry.end() || pass == entry.end() || size == entry.end() || url == entry.end()) {
    return std::nullopt;
  }
  std::optional<double> versionNumber = numberField(*version);
  std::optional<double> passNumber = numberField(*pass);
  std::optional<double> sizeNumber = numberField(*size);
  if (!versionNumber || !passNumber || !sizeNumber || !url->is_string()) return std::nullopt;
  if (*sizeNumber < 0 || *sizeNumber > kMaxPackageKb) return std::nullopt;
  // -5 becomes 0 and 3000000000 becomes 2147483647, while a fraction such as 12.5 is kept as it
  // is.
  const double clamped = std::clamp(*versionNumber, 0.0, kMaxResVersion);
  return PackageEntry{clamped, *passNumber, *sizeNumber, url->get<std::string>()};
}

}  // namespace

std::optional<VersionRecordAnswer> readVersionRecord(std::string_view body) {
  std::optional<platform::Json> json = platform::parseJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  auto gameVersion = json->find("game_version");
  auto packages = json->find("res_version");
  if (gameVersion == json->end() || !gameVersion->is_string()) return std::nullopt;
  if (packages == json->end() || !packages->is_array()) return std::nullopt;
  VersionRecordAnswer record;
  record.game_version = gameVersion->get<std::string>();
  for (const platform::Json& entry : *packages) {
    std::optional<PackageEntry> package = readEntry(entry);
    // One bad entry refuses the whole record: leaving it out would silently skip a step in the
    // chain of packages from one resource version to the next.
    if (!package) return std::nullopt;
    record.res_version.push_back(std::move(*package));
  }
  return record;
}

}  // namespace client
