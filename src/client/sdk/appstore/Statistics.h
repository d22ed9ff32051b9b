#pragma once
// The publisher's statistics: one envelope per event, {"DATA": record,
// "DEVICEINFO": the device}, posted as the form field "tj_data" (5000 ms, the
// answer is not read). Only builds of distribution type "appstore" send any.

#include <string>

#include "platform/Json.h"

namespace client {
class ClientContext;
}

namespace client::appstore {

struct AppStoreSettings;

// The envelope's JSON object for `record` (`getJson`).
platform::Json statisticsEnvelope(ClientContext& ctx, const AppStoreSettings& settings,
                                  const platform::Json& record);
// Posts `record` in its envelope to the statistics service; nothing off the App Store edition.
void uploadStatistics(ClientContext& ctx, const AppStoreSettings& settings, const platform::Json& record);

// The records of the events.
platform::Json activationRecord(const std::string& sceneName);
platform::Json levelUpRecord(const std::string& roleName, const std::string& serverId, int level,
                             long long roleId);

}  // namespace client::appstore
