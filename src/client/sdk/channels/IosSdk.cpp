/*
 * Funnels every operation through one private call, where a missing bridge is handled, so the
 * public methods need no null check of their own. Plain operations reduce the result to its
 * success flag, while queries go through a second helper that also insists on a JSON object. The
 * bridge is held as a raw pointer and not deleted here, so it must outlive this object.
 */
#include "client/sdk/channels/IosSdk.h"

#include "platform/bridge/BridgeCalls.h"

namespace client {

namespace bridge = platform::bridge;

platform::BridgeResult IosSdk::call(const char* method, platform::BridgeArgs args,
                                    std::vector<platform::BridgeCallbackSlot> callbacks) {
  if (bridge_ == nullptr) return {};
  return bridge_->call(bridge::kIosSdk, method, args, std::move(callbacks));
}

std::optional<platform::Json> IosSdk::record(const char* method) {
  platform::BridgeResult result = call(method);
  if (!result.success || !result.value.is_object()) return std::nullopt;
  return result.value;
}

std::optional<platform::Json> IosSdk::getChannelId() { return record(bridge::kGetChannelId); }
std::optional<platform::Json> IosSdk::getVersionType() { return record(bridge::kGetVersionType); }
std::optional<platform::Json> IosSdk::getInfo() { return record(bridge::kGetInfo); }

bool IosSdk::setCallback(platform::BridgeCallback login, platform::BridgeCallback logout,
                         platform::BridgeCallback charge) {
  std::vector<platform::BridgeCallbackSlot> slots;
  // Each callback travels with its slot's name, so leaving one out does not shift the others:
  // without a logout callback, login and charge still arrive under their own slots.
  if (login) slots.push_back({bridge::kLoginSlot, std::move(login)});
  if (logout) slots.push_back({bridge::kLogoutSlot, std::move(logout)});
  if (charge) slots.push_back({bridge::kChargeSlot, std::move(charge)});
  return call(bridge::kSetCallback, {}, std::move(slots)).success;
}

bool IosSdk::login() { return call(bridge::kLogin).success; }
bool IosSdk::logout() { return call(bridge::kLogout).success; }
bool IosSdk::switchAccount() { return call(bridge::kSwitchAccount).success; }
bool IosSdk::showCenter() { return call(bridge::kShowCenter).success; }
bool IosSdk::charge(const platform::Json& record) { return call(bridge::kCharge, {record}).success; }
bool IosSdk::trackingData(const platform::Json& record) {
  return call(bridge::kTrackingData, {record}).success;
}

}  // namespace client
