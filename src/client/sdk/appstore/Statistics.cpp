/*
 * Builds the publisher's event records and sends them. A caller makes a record, and
 * uploadStatistics wraps it with the device description, prints the resulting text and posts it.
 * Nothing is kept between events.
 */
#include "client/sdk/appstore/Statistics.h"

#include <chrono>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/core/BuildSettings.h"
#include "client/sdk/appstore/AccountSigns.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreSettings.h"
#include "platform/http/FormBody.h"
#include "platform/http/HttpClient.h"
#include "support/Console.h"

namespace client::appstore {

platform::Json statisticsEnvelope(ClientContext& ctx, const AppStoreSettings& settings,
                                  const platform::Json& record) {
  const DeviceInfo& device = buildOf(ctx).device_info;
  // The three device identifiers are joined with "###", and an empty one still leaves its
  // separators, so the other two keep their places. TIME is in whole seconds, rounded down: 12.9
  // becomes 12.
  platform::Json deviceInfo = {{"SCREENSIZE", device.screen},
                               {"DEVICEID", device.adId + "###" + device.identifier + "###" + device.udid},
                               {"CHANNEL", buildOf(ctx).VARNOLT_SDK_TYPE},
                               {"LOCATION", ""},
                               {"TIME", static_cast<long long>(std::floor(clockSecondsOf(ctx)))},
                               {"NETWORKSTATUS", "undefine"},
                               {"DEVICENAME", device.systemName},
                               {"IMSI", device.udid},
                               {"APPID", settings.app_id},
                               {"IPADDRESS", device.ip},
                               {"SYSTEMVERSION", device.systemVersion}};
  return {{"DATA", record}, {"DEVICEINFO", deviceInfo}};
}

void uploadStatistics(ClientContext& ctx, const AppStoreSettings& settings, const platform::Json& record) {
  // Checked before anything is built, so other builds neither print nor post the record.
  if (buildOf(ctx).VARNOLT_SDK_TYPE != "appstore") return;
  platform::HttpClient* http = httpOf(ctx);
  if (http == nullptr) return;
  // Serialised once, so the console shows the very text that is posted.
  std::string envelope = jsonText(statisticsEnvelope(ctx, settings, record));
  console::print("uploadInfo tj_data=" + envelope);
  // The handler is empty and captures nothing, so it may run after the caller is gone. A post that
  // fails is not repeated and its record is lost.
  http->post(settings.statisticsHost + path::kStatistics,
             platform::FormBody().add("tj_data", envelope).text(), std::chrono::milliseconds(5000),
             [](platform::HttpBody) {});
}

platform::Json activationRecord(const std::string& sceneName) {
  return {{"ACTIONTYPE", "START"}, {"SCENENAME", sceneName}, {"EVENTTAG", "ACTIVATION"}};
}

// Gives the bare record only; it still has to go through uploadStatistics to get its device block.
platform::Json levelUpRecord(const std::string& roleName, const std::string& serverId, int level,
                             long long roleId) {
  return {{"PLAYERNAME", roleName}, {"SERVERID", serverId},         {"LEVEL", level},
          {"ROLEID", roleId},       {"ACTIONTYPE", "UPDATEPLAYER"}, {"EVENTTAG", "ROLEUPDATE"}};
}

}  // namespace client::appstore
