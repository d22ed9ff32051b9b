// The worn and bag item lists (15001): empty for every demo role for now.

#include "tools/devserver/world/GameWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachBag(World&, peers::MessageTable& table) {
  table.teach(15001, "item list", "c", [](peers::GameServer& server, const peers::ReceivedMessage& m) {
    platform::MessageReader reader = m.reader();
    reader.quiet();
    platform::Fields fields = reader.readFmt("c");
    if (reader.overran()) return;
    platform::MessageWriter answer(15001);
    answer.writeFmt("ch", {fields[0], 0});
    server.send(m.connection, answer);
  });
}

}  // namespace devserver
