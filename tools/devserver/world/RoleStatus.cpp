// The state the client asks for at every login and on the main screen's first
// entry, as the demo world answers it: gems, towers, skills,
// pets, inscriptions, world boss and elements.

#include <memory>

#include "client/modules/element/ElementRecords.h"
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
  client::ElementStateRecord elements;
  for (int type = 1; type <= 4; ++type) {
    client::ElementRow row;
    row.type = static_cast<std::int8_t>(type);
    row.step = static_cast<std::int8_t>(type + 1);
    elements.elements.push_back(row);
  }
  answerWith<40001>(table, "elements", elements);
}

}  // namespace devserver
