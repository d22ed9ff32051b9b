/*
 * Login here only opens the game connection; the account itself goes out later, when loginGame
 * runs on that connection. Each call looks up the clock, ports and settings it needs through the
 * shared client context. Purchases and role reports go no further than a message or console lines.
 */
#include "client/sdk/LocalSDK.h"

#include <cmath>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/GameContrl.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/LoginPort.h"
#include "client/language/NumberText.h"
#include "client/sdk/sdkUtils.h"
#include "support/Console.h"

namespace client {

void LocalSDK::login() {
  // Without a facade the connection is opened through the channel service directly, so login does
  // not depend on one being installed.
  if (sdkUtils* facade = sdkUtilsOf(ctx_)) {
    facade->connectGame();
  } else {
    channelOf(ctx_).connectGame();
  }
}

void LocalSDK::loginGame() {
  // Fractions of a second are dropped: a clock at 1000.9 sends 1000.
  auto now = static_cast<long long>(std::floor(clockSecondsOf(ctx_)));
  loginPortOf(ctx_).requestAccountLogin(now, cfgOf(ctx_).account_id);
}

void LocalSDK::logout() { gameContrlOf(ctx_).logout(); }

void LocalSDK::charge(double price, int offerId, std::optional<int>) {
  loginPortOf(ctx_).showMsg("木有接口，充毛线！");
  console::print("charge price: " + numberText(price) + " id: " + std::to_string(offerId));
}

void LocalSDK::uploadUserInfo(const UserInfoReport& report) {
  const std::string values[9] = {std::to_string(report.kind),
                                 report.server_id,
                                 report.server_name,
                                 report.role_id,
                                 report.role_name,
                                 std::to_string(report.level),
                                 std::to_string(report.vip_level),
                                 std::to_string(report.golds),
                                 report.guild_name};
  for (int i = 0; i < 9; ++i) console::print("uploadUserInfo " + std::to_string(i + 1) + " " + values[i]);
}

}  // namespace client
