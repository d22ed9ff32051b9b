#pragma once
// The bridge of a desktop build: no channel SDK and no store behind it, only
// answers from its settings and the device information. A channel login
// succeeds at once with a desktop account; store purchases fail.

#include "platform/bridge/CallbackQueue.h"
#include "platform/bridge/DesktopBridgeSettings.h"
#include "platform/device/DeviceInfo.h"

namespace platform {

class DesktopBridge final : public NativeBridge {
 public:
  DesktopBridge(DesktopBridgeSettings settings, DeviceInfo device);

  BridgeResult call(std::string_view className, std::string_view method, const BridgeArgs& args = {},
                    std::vector<BridgeCallbackSlot> callbacks = {}) override;
  void pump() override { callbacks_.deliver(); }

  const DesktopBridgeSettings& settings() const { return settings_; }

 private:
  BridgeResult callAndroid(std::string_view method);
  BridgeResult callSdk(std::string_view method);
  Json loginValues() const;

  DesktopBridgeSettings settings_;
  DeviceInfo device_;
  CallbackQueue callbacks_;
};

}  // namespace platform
