// The state the client asks for at every login and on the main screen's first
// entry, as the demo world answers it: gems, towers, skills, magic treasure,
// pets, inscriptions and world boss.

#include <memory>

#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// A request that carries no fields, as all of these are.
template <int Id>
struct Ask {
  static constexpr platform::MessageIds ids{Id};
  template <class V>
  void visit(V&) {}
};

// Answers request `Id` with `record` every time.
template <int Id, class T>
void answerWith(peers::MessageTable& table, const char* name, T record) {
  table.teach<Ask<Id>>(name, [record](peers::GameServer& server, int connection, const Ask<Id>&) {
    server.send<Id>(connection, record);
  });
}

}  // namespace

DEVSERVER_TEACHES(teachRoleStatus);
void teachRoleStatus(World& /*world*/, peers::MessageTable& table) {
  answerWith<37000>(table, "magic treasure", client::MagicJewelRecord{2, {{1, 120, 12}}, 30, 200, 50, 10});
}

}  // namespace devserver
