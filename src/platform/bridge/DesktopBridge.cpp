/*
 * Answers native calls at once from the settings and device data, sorting them by class and then
 * by method name. Outcomes that are reported through a callback, such as a login, are queued in
 * the callback queue and reach the client at the next pump. The two platforms get the same login
 * data in different shapes: one JSON text for Android, separate values for iOS.
 */
#include "platform/bridge/DesktopBridge.h"

#include "platform/bridge/BridgeCalls.h"

namespace platform {

namespace {

BridgeResult done(Json value = nullptr) { return BridgeResult{true, std::move(value)}; }

}  // namespace

DesktopBridge::DesktopBridge(DesktopBridgeSettings settings, DeviceInfo device)
    : settings_(std::move(settings)), device_(std::move(device)) {}

// Both platforms' logins use this record. An empty device id or name becomes "desktop", so uid and
// uname always hold some text.
Json DesktopBridge::loginValues() const {
  return Json{{"uid", device_.deviceId.empty() ? "desktop" : device_.deviceId},
              {"sid", "desktop-session"},
              {"cid", settings_.channelId},
              {"gid", "1"},
              {"uname", device_.name.empty() ? "desktop" : device_.name}};
}

BridgeResult DesktopBridge::call(std::string_view className, std::string_view method, const BridgeArgs&,
                                 std::vector<BridgeCallbackSlot> callbacks) {
  if (className == bridge::kAndroidActivityBase) {
    // Without a device id the call fails rather than succeeding with an empty text.
    if (method != bridge::kGetDeviceID || device_.deviceId.empty()) return {};
    return done(device_.deviceId);
  }
  if (className == bridge::kAndroidActivity) {
    // Callbacks are held before the method is handled, so one call can hand over a slot and have
    // it fired. They stay held even if the method turns out to be unknown and the call fails.
    callbacks_.hold(className, std::move(callbacks));
    return callAndroid(method);
  }
  if (className == bridge::kIosSdk) {
    callbacks_.hold(className, std::move(callbacks));
    return callSdk(method);
  }
  return {};
}

BridgeResult DesktopBridge::callAndroid(std::string_view method) {
  using namespace bridge;
  if (method == kGetChannelID) return done(settings_.channelId);
  if (method == kGetSpecialType) return done(settings_.specialType);
  if (method == kGameLogin) {
    Json payload = loginValues();
    payload["result"] = "success";
    // The Android slot takes a single JSON text with the result inside it. The return value of
    // fire() is not used: with no login callback held, nothing is queued and the call still
    // succeeds.
    callbacks_.fire(kAndroidActivity, kLoginSlot, {dumpJson(payload)});
    return done();
  }
  if (method == kLogout) {
    callbacks_.fire(kAndroidActivity, kLogoutSlot, {dumpJson(Json{{"result", "success"}})});
    return done();
  }
  // These succeed with a null value and queue no firing; for setCallBack the work was already done
  // when call() held the slots.
  if (method == kSetCallBack || method == kBuy || method == kCharge || method == kUploadUserInfo ||
      method == kOnLoginRsp || method == kOpenWebView) {
    return done();
  }
  return {};
}

BridgeResult DesktopBridge::callSdk(std::string_view method) {
  using namespace bridge;
  if (method == kGetChannelId)
    return done(Json{{"platform", settings_.sdkType}, {"cid", settings_.channelId}});
  if (method == kGetVersionType) {
    return done(Json{{"version", settings_.versionType},
                     {"cid", settings_.channelId},
                     {"special", settings_.specialType}});
  }
  if (method == kGetInfo) {
    return done(Json{{"name", device_.name},
                     {"adId", ""},
                     {"identifier", device_.deviceId},
                     {"udid", device_.deviceId},
                     {"screen", "640x1136"},
                     {"systemName", device_.systemName},
                     {"systemVersion", device_.systemVersion},
                     {"ip", "127.0.0.1"}});
  }
  if (method == kLogin) {
    // Unlike on Android, the outcome and the account are two arguments, and the account is passed
    // as a JSON record, not as text.
    callbacks_.fire(kIosSdk, kLoginSlot, {"success", loginValues()});
    return done();
  }
  // Switching accounts fires only the logout slot, just as a logout does; a login firing needs a
  // login call of its own.
  if (method == kLogout || method == kSwitchAccount) {
    callbacks_.fire(kIosSdk, kLogoutSlot, {"success"});
    return done();
  }
  if (method == kCharge) {
    callbacks_.fire(kIosSdk, kChargeSlot, {"fail"});  // no store on a desktop
    return done();
  }
  if (method == kSetCallback || method == kShowCenter || method == kTrackingData) return done();
  return {};
}

}  // namespace platform
