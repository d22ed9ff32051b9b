/*
 * Connects the client's core to the channel adapter chosen at start. Installation wraps the
 * adapter in the facade, gives the context ownership and only then registers the callbacks.
 * Connecting reads host and port from the connection record, while the App Store reports go
 * through the adapter's optional extras and are dropped when it has none.
 */
#include "client/sdk/sdkUtils.h"

#include <cassert>
#include <charconv>
#include <cstdlib>

#include "client/ClientContext.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/ChannelService.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/appstore/Statistics.h"
#include "platform/Json.h"

namespace client {

sdkUtils::sdkUtils(ClientContext& ctx, std::unique_ptr<ChannelAdapter> adapter)
    : ctx_(ctx), sdk_(std::move(adapter)) {
  // The forwarding methods dereference the adapter without a test, and builds with NDEBUG drop
  // this assert, so callers must pass a real adapter.
  assert(sdk_ != nullptr);
}

void sdkUtils::connectGame() {
  GameNet& net = gameNetOf(ctx_);
  net.is_reconnect = false;
  net.AsyncConnectGameServer(cfgOf(ctx_).host, cfgOf(ctx_).port, GameNet::kDefaultTimeOut);
}

void sdkUtils::mendOrder() {
  if (AppStoreExtras* extras = sdk_->appStoreExtras()) extras->mendOrder();
}

namespace {

// The role id as the statistics records carry it: a number, as the order and level-up records send it
// (the text itself should it not be one).
platform::Json roleIdNumber(const std::string& roleId) {
  long long id = 0;
  auto [end, error] = std::from_chars(roleId.data(), roleId.data() + roleId.size(), id);
  // The whole text has to be used up: "1024" becomes the number 1024, while "1024x" stays text.
  if (roleId.empty() || error != std::errc{} || end != roleId.data() + roleId.size()) return roleId;
  return id;
}

}  // namespace

void sdkUtils::uploadLoginInfo(const UserInfoReport& report, const std::string& accountId) {
  AppStoreExtras* extras = sdk_->appStoreExtras();
  if (extras == nullptr) return;
  extras->uploadInfo({{"PLAYERNAME", report.role_name},
                      {"SERVERID", report.server_id},
                      {"AGE", 0},
                      {"LEVEL", report.level},
                      {"ROLEID", roleIdNumber(report.role_id)},
                      {"ACTIONTYPE", "SETPLAYER"},
                      {"EVENTTAG", "LOGIN"},
                      {"USERID", accountId}});
}

void sdkUtils::uploadLevelUpInfo(const UserInfoReport& report) {
  AppStoreExtras* extras = sdk_->appStoreExtras();
  if (extras == nullptr) return;
  // This record takes the id as an integer, so a text that does not start with a number is sent as
  // 0.
  extras->uploadInfo(appstore::levelUpRecord(report.role_name, report.server_id, report.level,
                                             std::strtoll(report.role_id.c_str(), nullptr, 10)));
}

// The pointer form of dynamic_cast gives null instead of throwing when another kind of channel
// service is installed.
sdkUtils* sdkUtilsOf(ClientContext& ctx) { return dynamic_cast<sdkUtils*>(&channelOf(ctx)); }

sdkUtils& installChannel(ClientContext& ctx, const SDKRequire* require) {
  // Declared outside the choice below because the reference may be bound to it until the function
  // ends.
  SDKRequire localOnly;
  const SDKRequire& rules = require != nullptr ? *require : localOnly;
  auto facade = std::make_unique<sdkUtils>(ctx, rules.requireSDK(ctx));
  // Taken before the move, which leaves the local pointer empty; the facade itself stays at the
  // same address.
  sdkUtils& installed = *facade;
  ctx.setChannelService(std::move(facade));
  installed.setCallBack();
  return installed;
}

}  // namespace client
