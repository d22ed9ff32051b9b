#pragma once
// The Android app's main activity (and its base class) as the client calls it
// through the native bridge: one operation per static method, with its
// arguments in their order and types. Callbacks arrive through the bridge's
// pump, on the engine thread. Without a bridge every call fails.

#include <optional>
#include <string>

#include "platform/bridge/NativeBridge.h"

namespace client {

struct UserInfoReport;

// The arguments of `buy`, in their order.
struct BuyOrder {
  std::string roleId, roleName, serverId, productName, description;
  long long count = 0, amount = 0;
  std::string offerId, notifyUrl;
};

// The arguments of `charge`, in their order.
struct ChargeOrder {
  std::string level, roleId, roleName, serverId, productName, description;
  long long kind = 0, price = 0;
  std::string accessToken, productId, offerId;
};

class AndroidActivity {
 public:
  explicit AndroidActivity(platform::NativeBridge* bridge) : bridge_(bridge) {}

  // The channel id and the edition number as text; nothing when the call fails.
  std::optional<std::string> getChannelID();
  std::optional<std::string> getSpecialType();
  // The base class's device id; nothing when the call fails.
  std::optional<std::string> getDeviceID();
  // Hands over the login, account-switch and logout callbacks (the third slot stays empty);
  // each receives one JSON text.
  bool setCallBack(platform::BridgeCallback login, platform::BridgeCallback accountSwitch,
                   platform::BridgeCallback logout);
  bool gameLogin();
  bool logout();
  bool buy(const BuyOrder& order);
  bool charge(const ChargeOrder& order);
  // The nine values of the role report: kind, level, VIP level and diamonds as integers.
  bool uploadUserInfo(const UserInfoReport& report);
  bool onLoginRsp(const std::string& json);
  // Opens the customer-service page at `address`.
  bool openWebView(const std::string& address);

 private:
  platform::BridgeResult call(const char* className, const char* method, platform::BridgeArgs args = {},
                              std::vector<platform::BridgeCallbackSlot> callbacks = {});
  std::optional<std::string> text(const char* className, const char* method);

  platform::NativeBridge* bridge_;
};

}  // namespace client
