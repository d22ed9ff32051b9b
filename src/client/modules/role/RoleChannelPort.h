#pragma once
// The role in play as the channel adapters read it (client/core/ports/RolePort.h).

#include "client/core/ports/RolePort.h"

namespace client {

class ClientContext;

class RoleChannelPort : public RolePort {
 public:
  explicit RoleChannelPort(ClientContext& ctx) : ctx_(ctx) {}
  std::optional<PayingRole> payingRole() const override;

 private:
  ClientContext& ctx_;
};

}  // namespace client
