/*
 * Builds the settings in layers: the struct's defaults, then the fields of the JSON file, then the
 * environment. Each layer overwrites only the values it supplies, so the order of the steps
 * decides which source wins.
 */
#include "platform/bridge/DesktopBridgeSettings.h"

#include "platform/Json.h"

namespace platform {

namespace {

// Integers are turned into text, so 11111 and "11111" in the file give the same channel id. A
// missing field or one of another type, such as 1.5 or true, leaves `into` as it was.
void readField(const Json& record, const char* name, std::string& into) {
  auto found = record.find(name);
  if (found == record.end()) return;
  if (found->is_string()) {
    into = found->get<std::string>();
  } else if (found->is_number_integer()) {
    into = std::to_string(found->get<long long>());
  }
}

}  // namespace

DesktopBridgeSettings loadDesktopBridgeSettings(const Environment& env,
                                                const std::optional<std::string>& fileText) {
  DesktopBridgeSettings settings;
  if (fileText) {
    if (auto record = parseJson(*fileText); record && record->is_object()) {
      readField(*record, "sdk_type", settings.sdkType);
      readField(*record, "channel_id", settings.channelId);
      readField(*record, "special_type", settings.specialType);
      readField(*record, "version_type", settings.versionType);
    }
  }
  if (auto value = env("CLIENT_SDK_TYPE")) settings.sdkType = *value;
  if (auto value = env("CLIENT_CHANNEL_ID")) settings.channelId = *value;
  if (auto value = env("CLIENT_SPECIAL_TYPE")) settings.specialType = *value;
  if (auto value = env("CLIENT_VERSION_TYPE")) settings.versionType = *value;
  return settings;
}

}  // namespace platform
