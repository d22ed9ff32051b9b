#pragma once
// The first state: passes on to the Login state at once.

#include "client/core/state/ClientState.h"

namespace client {

class ClientContext;

class ConnectState : public ClientState {
 public:
  explicit ConnectState(ClientContext& ctx) : ctx_(ctx) {}
  const char* name() const override { return "Connect_State"; }
  void create() override;
  void onRun(int) override {}

 private:
  ClientContext& ctx_;
};

}  // namespace client
