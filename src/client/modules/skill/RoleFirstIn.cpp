#include "client/modules/skill/RoleFirstIn.h"

#include "client/ClientContext.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/FirstInFlags.h"

namespace client {

bool isFirstInForRole(ClientContext& ctx, const std::string& key) {
  FirstInFlags flags(ctx.settingsStore(), [&ctx] {
    RoleController* role = RoleController::Instance(ctx);
    return role && role->model.mainRole ? role->model.mainRole->uid : std::string("0");
  });
  return flags.isFirstIn(key);
}

}  // namespace client
