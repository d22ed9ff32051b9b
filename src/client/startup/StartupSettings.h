#pragma once
// What start-up is configured with: the service addresses, the version-record
// id of each build type and the key that update packages are signed with.
// Every value has a built-in default; a JSON text can override any of them
// (see docs/startup.md).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "client/startup/VersionUrl.h"

namespace client {

struct StartupSettings {
  VersionUrl urls;
  // Build type → version-record id (`sdk_version_id`).
  std::map<std::string, int> sdk_version_id{{"android", 79}};
  // The Ed25519 public key of the package publisher, 64 hexadecimal digits.
  std::string packagePublicKeyHex = kReleasePackagePublicKeyHex;
  // A local run's publisher services (`publisherHost`): when set, start-up stores it as the
  // App Store edition's account, order, statistics and payment-callback hosts.
  std::string publisherHost;

  // The publisher's release key; its private half is kept by the publisher
  // alone, never in this repository.
  static constexpr const char* kReleasePackagePublicKeyHex =
      "70055b795e55266ef4128ab497421865dbd02e4b63a6b8c49e597a5e543c3834";

  // The version-record id of `buildType`; nothing when the build type has none.
  std::optional<int> versionRecordId(const std::string& buildType) const;
};

// `base` with the values that `json` names replaced; an error text when `json` is not an
// object of the known keys with values of the right kinds.
std::variant<StartupSettings, std::string> overrideStartupSettings(StartupSettings base,
                                                                   std::string_view json);

}  // namespace client
