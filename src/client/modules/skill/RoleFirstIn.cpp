/*
 * Asks for a first-time flag from the settings store, with the role's uid telling the roles apart.
 */
#include "client/modules/skill/RoleFirstIn.h"

#include "client/ContextPlatform.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/FirstInFlags.h"

namespace client {

bool isFirstInForRole(ClientContext& ctx, const std::string& key) {
  FirstInFlags flags(settingsStoreOf(ctx), [&ctx] {
    const RoleVo* role = roleInPlay(ctx);
    // Without a role in play, uid "0" is used.
    return role ? role->uid : std::string("0");
  });
  return flags.isFirstIn(key);
}

}  // namespace client
