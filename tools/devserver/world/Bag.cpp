// The item lists (15001): every demo role wears a set of blue equipment; its
// bag and its pets hold nothing yet.

#include "client/modules/bag/BagRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachBag(World& world, peers::MessageTable& table) {
  World* login = &world;
  table.teach(15001, "item list", "c", [login](peers::GameServer& server, const peers::ReceivedMessage& m) {
    platform::MessageReader reader = m.reader();
    reader.quiet();
    client::ItemListRequest asked;
    if (!platform::readRecord(reader, asked)) return;
    client::ItemListRecord answer;
    answer.location = asked.location;
    auto role = login->entered(m.connection);
    if (asked.location == 1 && role) answer.goods = wornItems(0, 2, 1, role->id * 100);
    answer.bagUseNum = 0;
    answer.bagMaxNum = 100;
    server.send(m.connection, platform::recordMessage(15001, answer));
  });
}

}  // namespace devserver
