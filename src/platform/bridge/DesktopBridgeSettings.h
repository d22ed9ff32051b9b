#pragma once
// What the desktop bridge answers in place of a phone's native side.
// Read from the environment, which wins, and from a small JSON file:
//   CLIENT_SDK_TYPE      "sdk_type"      default "android"
//   CLIENT_CHANNEL_ID    "channel_id"    default "11111" (the local test channel)
//   CLIENT_SPECIAL_TYPE  "special_type"  default "0"
//   CLIENT_VERSION_TYPE  "version_type"  default "1.0.4" (the App Store version type)

#include <optional>
#include <string>

#include "platform/files/LocalFileUtils.h"

namespace platform {

struct DesktopBridgeSettings {
  std::string sdkType = "android";
  std::string channelId = "11111";
  std::string specialType = "0";
  std::string versionType = "1.0.4";
};

// The settings from `fileText` (the JSON file's content, if there is one) and `env`.
// A file that is not a JSON object, or fields that are not text or numbers, are ignored.
DesktopBridgeSettings loadDesktopBridgeSettings(const Environment& env,
                                                const std::optional<std::string>& fileText);

// The settings file's name in the writable folder.
inline constexpr const char* kDesktopBridgeFile = "bridge.json";

}  // namespace platform
