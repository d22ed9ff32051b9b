/*
 * Answers the iOS SDK's calls itself and passes other classes through to the inner bridge. The
 * adapter's callbacks are held at setCallback; each later login, logout or charge fires the
 * matching slot, and pump delivers. The caller therefore has to register its callbacks first and
 * keep pumping.
 */
#include "client/sdk/channels/ChannelPoseBridge.h"

#include "client/sdk/channels/IosChannel.h"
#include "platform/bridge/BridgeCalls.h"

namespace client {

namespace bridge = platform::bridge;

// The inner bridge and the channel row are kept by reference and must outlive this object.
ChannelPoseBridge::ChannelPoseBridge(platform::NativeBridge& inner, const IosChannel& channel,
                                     std::string account)
    : inner_(inner), channel_(channel), account_(std::move(account)) {}

platform::BridgeArgs ChannelPoseBridge::loginValues() const {
  platform::BridgeArgs values;
  for (LoginValue value : channel_.loginValues) {
    switch (value) {
      case LoginValue::account_id:
        values.emplace_back(account_);
        break;
      case LoginValue::uid:
        values.emplace_back("uid-" + account_);
        break;
      case LoginValue::token:
        values.emplace_back("token-" + account_);
        break;
      // The remaining kinds, such as sid, session_id and sessionId, share one form.
      default:
        values.emplace_back("session-" + account_);
        break;
    }
  }
  return values;
}

platform::BridgeResult ChannelPoseBridge::call(std::string_view className, std::string_view method,
                                               const platform::BridgeArgs& args,
                                               std::vector<platform::BridgeCallbackSlot> callbacks) {
  if (className != bridge::kIosSdk) return inner_.call(className, method, args, std::move(callbacks));
  if (method == bridge::kSetCallback) {
    callbacks_.hold(className, std::move(callbacks));
  } else if (method == bridge::kLogin) {
    // For channel 2001 and account "dev1" the callback gets "success", "dev1", "uid-dev1",
    // "token-dev1", the order in which IosChannelSDK::onLogin reads them.
    platform::BridgeArgs values = loginValues();
    values.insert(values.begin(), platform::Json("success"));
    callbacks_.fire(className, bridge::kLoginSlot, std::move(values));
  } else if (method == bridge::kLogout || method == bridge::kSwitchAccount) {
    // An account switch answers in the logout slot, since the adapter finishes both in onLogout.
    callbacks_.fire(className, bridge::kLogoutSlot, {"success"});
  } else if (method == bridge::kCharge) {
    callbacks_.fire(className, bridge::kChargeSlot, {"success"});
  } else if (method != bridge::kShowCenter) {
    // `callbacks` is still whole here, as only the setCallback branch moves from it. showCenter
    // skips this call and just reports success.
    return inner_.call(className, method, args, std::move(callbacks));
  }
  return {true, nullptr};
}

void ChannelPoseBridge::pump() {
  inner_.pump();
  callbacks_.deliver();
}

}  // namespace client
