/*
 * Wraps the Android activity's methods as typed C++ calls over the native bridge. Each wrapper
 * names the Java class and method, lists its arguments by position and goes through call, the one
 * place that touches bridge_. Queries return optional text, while the remaining wrappers return
 * the success flag of the bridge call.
 */
#include "client/sdk/channels/AndroidActivity.h"

#include "client/core/ports/ChannelService.h"
#include "client/sdk/channels/BridgeText.h"
#include "platform/bridge/BridgeCalls.h"

namespace client {

namespace bridge = platform::bridge;

platform::BridgeResult AndroidActivity::call(const char* className, const char* method,
                                             platform::BridgeArgs args,
                                             std::vector<platform::BridgeCallbackSlot> callbacks) {
  // Wrappers need no null check of their own, because a missing bridge gives them a default-made
  // result here.
  if (bridge_ == nullptr) return {};
  return bridge_->call(className, method, args, std::move(callbacks));
}

std::optional<std::string> AndroidActivity::text(const char* className, const char* method) {
  platform::BridgeResult result = call(className, method);
  // A failed call yields nothing, so the value is converted only after a successful one.
  if (!result.success) return std::nullopt;
  return bridgeText(result.value);
}

std::optional<std::string> AndroidActivity::getChannelID() {
  return text(bridge::kAndroidActivity, bridge::kGetChannelID);
}

std::optional<std::string> AndroidActivity::getSpecialType() {
  return text(bridge::kAndroidActivity, bridge::kGetSpecialType);
}

// Asks the base activity class, unlike the other wrappers here, which name kAndroidActivity.
std::optional<std::string> AndroidActivity::getDeviceID() {
  return text(bridge::kAndroidActivityBase, bridge::kGetDeviceID);
}

bool AndroidActivity::setCallBack(platform::BridgeCallback login, platform::BridgeCallback accountSwitch,
                                  platform::BridgeCallback logout) {
  std::vector<platform::BridgeCallbackSlot> slots;
  // Added one by one so that the callbacks are moved; a braced list would copy them.
  slots.push_back({bridge::kLoginSlot, std::move(login)});
  slots.push_back({bridge::kSwitchSlot, std::move(accountSwitch)});
  // Holds the place between the switch and logout slots with an empty callback.
  slots.push_back({bridge::kUnusedSlot, {}});
  slots.push_back({bridge::kLogoutSlot, std::move(logout)});
  return call(bridge::kAndroidActivity, bridge::kSetCallBack, {}, std::move(slots)).success;
}

// The bool tells whether the bridge call succeeded, not how the login ended.
bool AndroidActivity::gameLogin() { return call(bridge::kAndroidActivity, bridge::kGameLogin).success; }

bool AndroidActivity::logout() { return call(bridge::kAndroidActivity, bridge::kLogout).success; }

// Arguments carry no names, so swapping two of the same type would still compile and hand the
// activity wrong values.
bool AndroidActivity::buy(const BuyOrder& o) {
  return call(bridge::kAndroidActivity, bridge::kBuy,
              {o.roleId, o.roleName, o.serverId, o.productName, o.description, o.count, o.amount, o.offerId,
               o.notifyUrl})
      .success;
}

// The list differs from buy: level comes first, and kind, price and the access token are added, so
// the two cannot share one order of arguments.
bool AndroidActivity::charge(const ChargeOrder& o) {
  return call(bridge::kAndroidActivity, bridge::kCharge,
              {o.level, o.roleId, o.roleName, o.serverId, o.productName, o.description, o.kind, o.price,
               o.accessToken, o.productId, o.offerId})
      .success;
}

bool AndroidActivity::uploadUserInfo(const UserInfoReport& r) {
  return call(bridge::kAndroidActivity, bridge::kUploadUserInfo,
              {r.kind, r.server_id, r.server_name, r.role_id, r.role_name, r.level, r.vip_level, r.golds,
               r.guild_name})
      .success;
}

// The JSON is handed over as a single text argument and is not parsed or checked on this side.
bool AndroidActivity::onLoginRsp(const std::string& json) {
  return call(bridge::kAndroidActivity, bridge::kOnLoginRsp, {json}).success;
}

bool AndroidActivity::openWebView(const std::string& address) {
  return call(bridge::kAndroidActivity, bridge::kOpenWebView, {address}).success;
}

}  // namespace client
