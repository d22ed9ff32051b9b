#include "client/modules/role/RoleChannelPort.h"

#include "client/modules/role/RoleController.h"

namespace client {

std::optional<PayingRole> RoleChannelPort::payingRole() const {
  const RoleController* roles = RoleController::Instance(ctx_);
  if (roles == nullptr || !roles->model.mainRole) return std::nullopt;
  const RoleVo& role = *roles->model.mainRole;
  return PayingRole{role.id, role.name, role.level};
}

}  // namespace client
