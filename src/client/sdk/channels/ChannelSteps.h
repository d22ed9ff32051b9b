#pragma once
// The steps of the login road every channel adapter takes, in one place: the
// bridge, the login controller's `first_login`, connecting, logging the game
// out, floating messages, the next-tick retry and what a payment needs of the
// role and the clock.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ports/RolePort.h"
#include "client/sdk/channels/AndroidActivity.h"
#include "client/sdk/channels/IosSdk.h"
#include "client/sdk/channels/NextTick.h"

namespace client {

class ClientContext;
struct ClientCfg;

class ChannelSteps {
 public:
  explicit ChannelSteps(ClientContext& ctx) : ctx_(ctx), nextTick_(ctx) {}

  ClientContext& ctx() const { return ctx_; }
  ClientCfg& cfg() const;

  // The native classes behind the bridge the client was given.
  AndroidActivity activity() const;
  IosSdk iosSdk() const;

  // True when the login was started by the server-list screen by itself; the flag is cleared.
  bool takeFirstLogin() const;
  void setFirstLogin() const;
  // Connects the game connection to the chosen server (the facade's connectGame).
  void connectGame() const;
  // The game logout: back to the start of the login road.
  void gameLogout() const;
  void showMsg(const std::string& text) const;
  // Runs `work` on the next tick (never from inside the caller).
  void later(std::function<void()> work) { nextTick_.later(std::move(work)); }

  // The own role record's id, name and level; nothing before a role record was read.
  std::optional<PayingRole> payingRole() const;
  // The device clock in whole Unix seconds.
  long long unixNow() const;

 private:
  ClientContext& ctx_;
  NextTick nextTick_;
};

}  // namespace client
