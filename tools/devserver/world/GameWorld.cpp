#include "tools/devserver/world/GameWorld.h"

#include "tools/devserver/world/RoleWorld.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachGameWorld(peers::MessageTable& table) {
  // One call per feature, e.g. teachLogin(table); in the order the features were built.
  std::shared_ptr<LoginWorld> login = teachLogin(table);
  auto roles = std::make_shared<RoleWorld>();
  teachRole(table, login, roles);
  teachRoleStatus(table);
  teachTitles(table, login, roles);
  teachRankings(table, login, roles);
  teachBag(table, login);
  teachChannelLogin(table, login);
}

}  // namespace devserver
