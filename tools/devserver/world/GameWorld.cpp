#include "tools/devserver/world/GameWorld.h"

#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachGameWorld(peers::MessageTable& table) {
  // One call per feature, e.g. teachLogin(table); in the order the features were built.
  std::shared_ptr<LoginWorld> login = teachLogin(table);
  teachRole(table, login);
  teachBag(table);
  teachChannelLogin(table, login);
  teachFight(table, login);
}

}  // namespace devserver
