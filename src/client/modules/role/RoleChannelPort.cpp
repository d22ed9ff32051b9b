/*
 * Copies id, name and level out of the held role record on each call, or gives nullopt without
 * one.
 */
#include "client/modules/role/RoleChannelPort.h"

#include "client/modules/role/RoleInPlay.h"

namespace client {

std::optional<PayingRole> RoleChannelPort::payingRole() const {
  const RoleVo* roles = roleInPlay(ctx_);
  if (roles == nullptr) return std::nullopt;
  const RoleVo& role = *roles;
  return PayingRole{role.id, role.name, role.level};
}

}  // namespace client
