#include "tools/devserver/world/GameWorld.h"

#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachGameWorld(peers::MessageTable& table) {
  // One call per feature, e.g. teachLogin(table); in the order the features were built.
  (void)table;
}

}  // namespace devserver
