#pragma once
// What chooses the build's channel adapter among those the platform offers and
// installs the channel facade with it, when the game controller starts (the
// channel builds give theirs: client/sdk/SDKRequire.h).

namespace client {

class ClientContext;

class ChannelChoice {
 public:
  virtual ~ChannelChoice() = default;
  virtual void installChannel(ClientContext& ctx) const = 0;
};

}  // namespace client
