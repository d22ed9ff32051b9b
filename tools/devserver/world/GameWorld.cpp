#include "tools/devserver/world/GameWorld.h"

#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachGameWorld(World& world, peers::MessageTable& table) {
  // One call per feature, in the order the features were built.
  teachLogin(world, table);
  teachRole(world, table);
  teachRoleStatus(world, table);
  teachTitles(world, table);
  teachRankings(world, table);
  teachBag(world, table);
  teachChannelLogin(world, table);
  teachFight(world, table);
  teachWorldBoss(world, table);
  teachFieldPk(world, table);
  teachRedPackets(world, table);
  teachPurgatory(world, table);
  teachTowers(world, table);
}

}  // namespace devserver
