#pragma once
// A bridge posing as one iOS channel's SDK in front of another bridge (the
// desktop's): its `Sdk` login succeeds at once with the values that channel's
// login hands back, in the channel's order; logout and account switch succeed;
// a charge reports back. Every other call goes to the bridge behind it.

#include <string>

#include "platform/bridge/CallbackQueue.h"
#include "platform/bridge/NativeBridge.h"

namespace client {

struct IosChannel;

class ChannelPoseBridge final : public platform::NativeBridge {
 public:
  // `account`: the desktop account the posed login values are made from.
  ChannelPoseBridge(platform::NativeBridge& inner, const IosChannel& channel, std::string account);

  platform::BridgeResult call(std::string_view className, std::string_view method,
                              const platform::BridgeArgs& args = {},
                              std::vector<platform::BridgeCallbackSlot> callbacks = {}) override;
  void pump() override;

  // The login callback's values after "success", as the channel hands them back.
  platform::BridgeArgs loginValues() const;

 private:
  platform::NativeBridge& inner_;
  const IosChannel& channel_;
  std::string account_;
  platform::CallbackQueue callbacks_;
};

}  // namespace client
