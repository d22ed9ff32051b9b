#pragma once
// The iOS class `Sdk` as the client calls it through the native bridge: one
// operation per method; calls with values pass one record. Callbacks arrive
// through the bridge's pump, on the engine thread. Without a bridge every call
// fails.

#include <optional>

#include "platform/bridge/NativeBridge.h"

namespace client {

class IosSdk {
 public:
  explicit IosSdk(platform::NativeBridge* bridge) : bridge_(bridge) {}

  // The record {platform, cid}; nothing when the call fails or gives no record.
  std::optional<platform::Json> getChannelId();
  // The record {version, cid, special} (App Store edition).
  std::optional<platform::Json> getVersionType();
  // The record {name, adId, identifier, udid, screen, systemName, systemVersion, ip} (App Store edition).
  std::optional<platform::Json> getInfo();
  // Hands over the callbacks; an empty one is not registered. `login` receives the result text
  // and the channel's values, `logout` and `charge` a result text.
  bool setCallback(platform::BridgeCallback login, platform::BridgeCallback logout,
                   platform::BridgeCallback charge);
  bool login();
  bool logout();
  bool switchAccount();
  bool showCenter();
  // Starts a payment with the channel's record.
  bool charge(const platform::Json& record);
  // One statistics event (App Store edition).
  bool trackingData(const platform::Json& record);

 private:
  platform::BridgeResult call(const char* method, platform::BridgeArgs args = {},
                              std::vector<platform::BridgeCallbackSlot> callbacks = {});
  std::optional<platform::Json> record(const char* method);

  platform::NativeBridge* bridge_;
};

}  // namespace client
