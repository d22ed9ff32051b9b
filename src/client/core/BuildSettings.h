#pragma once
// The build settings (the VARNOLT_ globals of the entry) and the device
// information; the entry sets the defaults and the native bridge overwrites
// some of them at start.

#include <array>
#include <map>
#include <string>

namespace client {

struct DeviceInfo {
  std::string name, adId, identifier, udid, screen, systemName, systemVersion, ip;
  bool empty() const { return name.empty() && udid.empty() && identifier.empty(); }
};

struct BuildSettings {
  std::string VARNOLT_SDK_TYPE = "android";
  int VARNOLT_SDK_CHANNEL_ID = 11111;
  int VARNOLT_SERVER_SIGN = 0;
  bool VARNOLT_EXAMINE = false;
  int VARNOLT_IS_SPECIAL = 1;
  std::array<std::string, 7> VARNOLT_SPECIAL_NAME = {"Mevora",  "Sanqueth", "Korvath", "Mevora",
                                                     "Ilvenor", "Brannock", "Quelmire"};
  int VARNOLT_APPSTORE_TYPE = 1;
  DeviceInfo device_info;

  // The edition title that stands for the first title in help texts.
  const std::string& specialName() const {
    int index = VARNOLT_IS_SPECIAL >= 1 && VARNOLT_IS_SPECIAL <= 7 ? VARNOLT_IS_SPECIAL : 1;
    return VARNOLT_SPECIAL_NAME[static_cast<size_t>(index - 1)];
  }
};

// Version-record id per build type; other build types are settings added here.
inline std::map<std::string, int> defaultSdkVersionIds() { return {{"android", 79}}; }

class ClientContext;
// The context's build settings.
BuildSettings& buildOf(ClientContext& ctx);
}  // namespace client
