#pragma once
// The login road: opens the login screens; once the socket is up it starts the
// channel's game login, and the enter-game answer moves on to the Game state.

#include "client/core/state/ClientState.h"

namespace client {

class ClientContext;

class LoginState : public ClientState {
 public:
  explicit LoginState(ClientContext& ctx) : ctx_(ctx) {}
  const char* name() const override { return "Login_State"; }
  void create() override;
  void onRun(int) override;
  void onFinish() override;

 private:
  ClientContext& ctx_;
};

}  // namespace client
